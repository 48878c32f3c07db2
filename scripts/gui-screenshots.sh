#!/usr/bin/env bash
# Runs the GUI tests on a virtual X display (Xvfb, 1920x1200, 24 bit) with a window manager
# (scripts/with-xvfb.sh) and the real xcb platform, so that tests that call
# VallornGuiTest::screenshot() save their windows, frames included, as grabbed from the
# screen. The default virtual screen is too small for wide dialogs.
#
#   scripts/gui-screenshots.sh [build directory] [screenshot directory]
#
# Defaults: build and build/screenshots. Needs the packages xvfb and openbox
# (scripts/install-deps.sh) and a build with VALLORN_BUILD_GUI=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build}"
SHOT_DIR="${2:-${BUILD_DIR}/screenshots}"
mkdir -p "${SHOT_DIR}"
SHOT_DIR="$(cd "${SHOT_DIR}" && pwd)"

WITH_XVFB="$(pwd)/scripts/with-xvfb.sh"
cd "${BUILD_DIR}"
# one test at a time: the tests share the one display and its focus
rc=0
VALLORN_SCREENSHOT_DIR="${SHOT_DIR}" QT_QPA_PLATFORM=xcb \
  "${WITH_XVFB}" 1920x1200x24 ctest -L gui --output-on-failure || rc=$?
echo "Screenshots in ${SHOT_DIR}:"
ls -1 "${SHOT_DIR}"
exit ${rc}
