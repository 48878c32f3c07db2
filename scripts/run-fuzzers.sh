#!/usr/bin/env bash
# Builds the fuzz targets under fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each target for the given number
# of seconds on a working corpus that starts from its seed corpus (build-fuzz/fuzz/corpus).
# Inputs that crash a reader are written to build-fuzz/fuzz/findings/<target>/.
#
#   bash scripts/run-fuzzers.sh [seconds per target, default 60] [target name...]
#   bash scripts/run-fuzzers.sh 0        runs every target over its seed corpus only
#
# Environment: JOBS (build jobs, default 6).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET="${1:-60}"
shift || true
JOBS="${JOBS:-6}"
BUILD=build-fuzz

if ! command -v clang++ > /dev/null; then
  echo "clang++ is needed for the fuzz targets (bash scripts/install-deps.sh installs it)." >&2
  exit 2
fi

FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVALLORN_LIBFUZZER=ON -DVALLORN_BUILD_BENCHMARKS=OFF "${launcher[@]}" > /dev/null

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi
nice cmake --build "$BUILD" -j"$JOBS" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  seeds="$BUILD/fuzz/corpus/$name"
  if [ "$SECONDS_PER_TARGET" -eq 0 ]; then
    echo "== $t over its seed corpus"
    "$BUILD/fuzz/$t" -runs=0 -max_len=4194304 "$seeds" || failed=1
    continue
  fi
  work="$BUILD/fuzz/work/$name"
  findings="$BUILD/fuzz/findings/$name"
  mkdir -p "$work" "$findings"
  echo "== $t for $SECONDS_PER_TARGET s"
  "$BUILD/fuzz/$t" -max_total_time="$SECONDS_PER_TARGET" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" "$work" "$seeds" || failed=1
done
exit "$failed"
