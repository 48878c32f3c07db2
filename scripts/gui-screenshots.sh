#!/usr/bin/env bash
# Runs the GUI tests on a virtual X display (Xvfb, 1920x1200, 24 bit) with the real xcb
# platform, so that tests that call VallornGuiTest::screenshot() save their windows as
# grabbed from the screen. The default virtual screen is too small for wide dialogs.
#
#   scripts/gui-screenshots.sh [build directory] [screenshot directory]
#
# Defaults: build and build/screenshots. Needs the packages xvfb and xauth
# (scripts/install-deps.sh) and a build with VALLORN_BUILD_GUI=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build}"
SHOT_DIR="${2:-${BUILD_DIR}/screenshots}"
mkdir -p "${SHOT_DIR}"
SHOT_DIR="$(cd "${SHOT_DIR}" && pwd)"

cd "${BUILD_DIR}"
# one test at a time: the tests share the one display and its focus
VALLORN_SCREENSHOT_DIR="${SHOT_DIR}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1920x1200x24" ctest -L gui --output-on-failure
echo "Screenshots in ${SHOT_DIR}:"
ls -1 "${SHOT_DIR}"
