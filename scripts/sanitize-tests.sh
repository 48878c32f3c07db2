#!/usr/bin/env bash
# Builds the whole tree (engine, graphical libraries and programs) with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-sanitize/ and runs every test there, the
# graphical ones on the offscreen platform. Any sanitizer finding, leaks included, ends
# the test that hit it with an error, so the run fails.
#
#   bash scripts/sanitize-tests.sh [ctest options...]     e.g.  -R RestartFile
#
# Environment: JOBS (parallel build and test jobs, default 6), CXX (compiler, default
# g++; clang++ works as well), ASAN_OPTIONS (for the tests; default: leak reports on).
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
# intercept_strndup=0: the X keyboard library (the OpenGL test on a virtual X display)
# hands strndup names that end without a NUL byte, which strndup allows; the strict string
# checks would take them for over-reads
TEST_ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_strndup=0}"
# the test discovery of the build runs the test programs: leak reports stay off there
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
nice cmake --build "$BUILD" -j"$JOBS"

# the tests run with leak reports on; the leaks that system libraries keep until the
# process ends (each with its reason) are listed in the suppression file
export ASAN_OPTIONS="$TEST_ASAN_OPTIONS"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# the graphical tests choose the offscreen platform themselves; said here for programs run by tests
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$BUILD"
rc=0
ctest --output-on-failure -j"$JOBS" -LE '^gl$' "$@" || rc=$?
# the OpenGL test draws through the GL driver of a virtual X display; the driver and the
# session bus library it loads keep memory until the process ends, on stacks the fast
# unwinder cannot follow into them: that test is checked for memory errors, without leak reports
ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" ctest --output-on-failure -L '^gl$' "$@" || rc=$?
exit $rc
