#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs every test there. Any sanitizer finding ends the test that
# hit it with an error, so the run fails.
#
#   bash scripts/sanitize-tests.sh [ctest options...]     e.g.  -R RestartFile
#
# Environment: JOBS (parallel build and test jobs, default 6), CXX (compiler, default
# g++; clang++ works as well).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="${JOBS:-6}"
BUILD=build-sanitize
FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${CXX:-g++}" \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVALLORN_BUILD_BENCHMARKS=OFF "${launcher[@]}"
# leaks of the numerical and GUI libraries at exit are not faults of this package; the
# options hold for the test discovery of the build as well
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
nice cmake --build "$BUILD" -j"$JOBS"

cd "$BUILD"
ctest --output-on-failure -j"$JOBS" "$@"
