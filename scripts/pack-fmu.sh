#!/usr/bin/env bash
# Packs a co-simulation unit (FMI 2.0) from a project:
#   scripts/pack-fmu.sh <project.v6p> <unit.fmu> [build directory]
# The packer of the build (VallornFMUPacker) writes the unit's tree -- modelDescription.xml,
# binaries/linux64/VallornSolverFMI.so and the project with its material and climate files
# under resources/ -- into a temporary directory, which is then zipped into <unit.fmu>.
# The build directory defaults to "build" beside this script's folder.
set -euo pipefail

if [ "$#" -lt 2 ] || [ "$#" -gt 3 ]; then
  echo "Usage: $0 <project.v6p> <unit.fmu> [build directory]" >&2
  exit 1
fi
project="$1"
unit="$(realpath -m "$2")"
build="${3:-$(dirname "$0")/../build}"
packer="$build/VallornSolverFMI/VallornFMUPacker"
library="$build/VallornSolverFMI/VallornSolverFMI.so"
for f in "$packer" "$library"; do
  if [ ! -f "$f" ]; then
    echo "$f not found: build the package first (cmake --build $build)." >&2
    exit 1
  fi
done

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
"$packer" "$project" "$library" "$tree/unit"
rm -f "$unit"
(cd "$tree/unit" && cmake -E tar cf "$unit" --format=zip modelDescription.xml binaries resources)
echo "Packed $unit"
