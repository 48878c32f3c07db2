#!/usr/bin/env bash
# Installs every Debian package needed to build and test the package.
# Safe to run repeatedly: apt-get only installs what is missing.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libfast-float-dev
  libtinyxml-dev
  libsundials-dev
  libsuitesparse-dev
  clang
  libomp-dev
  # graphical programs and their headless tests
  qtbase5-dev
  libqt5svg5-dev
  libqt5opengl5-dev
  libqwt-qt5-dev
  libquazip1-qt5-dev
  # the remote solver client unpacks result archives in-process
  libarchive-dev
  xvfb
  # a window manager on the virtual display (scripts/with-xvfb.sh): activation and focus as on a desktop
  openbox
  xauth
  # the 3D preview's rendering tests: Mesa's software OpenGL; the X3D export checked by xmllint
  libgl1-mesa-dri
  libxml2-utils
  poppler-utils
  fonts-dejavu-core
  # the tables behind the climate library's country table (externals/ZelmGUI/resources/make_country_codes.py)
  iso-codes
  # the result-file reading examples of docs/first-project.md, run by the tests
  python3-numpy
  python3-pandas
  # the diagrams of docs/performance.md (bench/work_precision.py) and of docs/validation.md
  python3-matplotlib
  gnuplot-nox
  # the manual pages of the installed programs, rendered by the install and package tests
  man-db
  # the Debian package (cpack -G DEB: dpkg-shlibdeps), the check of its desktop entries, and of
  # the package itself (ctest -L package)
  dpkg-dev
  desktop-file-utils
  lintian
  # one busy process per processor for the loaded-machine figure of bench/solver_benchmarks.py --stress
  stress-ng
  # the run path $ORIGIN of the libraries a co-simulation unit carries (VallornSolverFMI/unit-libraries.cmake)
  patchelf
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) != *"install ok installed"* ]]; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
echo "All build dependencies are installed."
