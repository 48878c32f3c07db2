#!/usr/bin/env bash
# Builds the charting library, its plot item tests and the chart widget's lock tests with
# AddressSanitizer in a tree of their own and runs them: a locked curve must never read the
# arrays it was given, also when they were freed meanwhile (a chart whose model was deleted),
# and a legend removed while it is dragged is not touched again. Leak reports are off (Qt and fontconfig keep caches
# until exit).
#
#   scripts/asan-check.sh [build directory]      (default: build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build-asan}"
# also for the test discovery that runs the test program at build time
export ASAN_OPTIONS=detect_leaks=0
LAUNCHER=()
if command -v ccache > /dev/null; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "${BUILD_DIR}" -DCMAKE_BUILD_TYPE=Debug "${LAUNCHER[@]}" \
  -DVALLORN_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address"
cmake --build "${BUILD_DIR}" -j"${ASAN_JOBS:-$(nproc)}" --target Plotvane Plotvane_PlotItems_test Plotvane_Chart_test \
  Plotvane_ChartSeriesKinds_test Plotvane_ChartLegendMover_test

cd "${BUILD_DIR}/externals/Plotvane/tests"
QT_QPA_PLATFORM=offscreen ./Plotvane_PlotItems_test
QT_QPA_PLATFORM=offscreen ./Plotvane_Chart_test --gtest_filter='ChartDeletedModel.*:ChartStructure.*'
QT_QPA_PLATFORM=offscreen ./Plotvane_ChartSeriesKinds_test --gtest_filter='ChartColorGrid.DeletedModel*'
QT_QPA_PLATFORM=offscreen ./Plotvane_ChartLegendMover_test --gtest_filter='ChartLegendMover.*'
