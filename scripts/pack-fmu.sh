#!/usr/bin/env bash
# Packs a co-simulation unit (FMI 2.0) from a project:
#   scripts/pack-fmu.sh [--help] [--version] <project.v6p> <unit.fmu> [build directory]
# The packer of the build (VallornFMUPacker) writes the unit's tree -- modelDescription.xml,
# binaries/linux64/VallornSolverFMI.so and the project with its material and climate files
# under resources/ -- into a temporary directory, which is then zipped into <unit.fmu>.
# The build directory defaults to "build" beside this script's folder.
# Exit codes as the programs of the package: 0 packed (or --help/--version answered), 1 the
# packing failed, 2 the command line was refused.
set -euo pipefail

NAME=pack-fmu.sh
EXIT_PACKING_FAILED=1
EXIT_USAGE_ERROR=2
OPTIONS=(help version)
here="$(cd "$(dirname "$0")" && pwd)"

usage() {
  cat <<EOF
Syntax: $NAME [flags] <project.v6p> <unit.fmu> [build directory]

Packs the project with its material and climate files into the FMI 2.0 co-simulation unit
<unit.fmu>, with the packer and the co-simulation library of the build directory (default:
the folder "build" beside the script's folder).

Flags:
  --help              Prints this help and ends.
  --version           Prints the version and ends.

Exit status:
0  the unit was written, or an informational option was answered
1  the packing failed (no packer in the build directory, the project, the archive)
2  the command line was refused (an unknown option, not two or three arguments)
EOF
}

# the package's version, from the project() line of the source tree the script belongs to
version() {
  sed -n 's/^project(Vallorn VERSION \([0-9][0-9.]*\).*/\1/p' "$here/../CMakeLists.txt"
}

# number of characters to insert, remove or replace to turn $1 into $2
edit_distance() {
  local a=$1 b=$2 i j cost above diagonal
  local -a row
  for ((j = 0; j <= ${#b}; ++j)); do row[j]=$j; done
  for ((i = 1; i <= ${#a}; ++i)); do
    diagonal=${row[0]}; row[0]=$i
    for ((j = 1; j <= ${#b}; ++j)); do
      above=${row[j]}
      [ "${a:i-1:1}" = "${b:j-1:1}" ] && cost=0 || cost=1
      row[j]=$((diagonal + cost))
      (( above + 1 < row[j] )) && row[j]=$((above + 1))
      (( row[j-1] + 1 < row[j] )) && row[j]=$((row[j-1] + 1))
      diagonal=$above
    done
  done
  echo "${row[${#b}]}"
}

refuse() {
  echo "$NAME: $1" >&2
  echo "Try '$NAME --help' for the options." >&2
  exit "$EXIT_USAGE_ERROR"
}

# the options first: a mistake is refused before anything is read or written
arguments=()
answer=""
mistakes=()
for a in "$@"; do
  case "$a" in
    --help) answer=${answer:-help} ;;
    --version) answer=${answer:-version} ;;
    -?*)
      word=${a#-}; word=${word#-}; word=${word%%=*}
      hint=""
      for o in "${OPTIONS[@]}"; do
        [ "$(edit_distance "$word" "$o")" -le 2 ] && { hint=$o; break; }
      done
      if [ -n "$hint" ]; then mistakes+=("Unknown option '$a'; did you mean '--$hint'?")
      else mistakes+=("Unknown option '$a'."); fi ;;
    *) arguments+=("$a") ;;
  esac
done
if [ "${#mistakes[@]}" -gt 0 ]; then
  for m in "${mistakes[@]:0:${#mistakes[@]}-1}"; do echo "$NAME: $m" >&2; done
  refuse "${mistakes[-1]}"
fi
case "$answer" in
  help) usage; exit 0 ;;
  version) echo "$NAME $(version)"; exit 0 ;;
esac
if [ "${#arguments[@]}" -lt 2 ]; then
  refuse "a project file and the unit to write are needed: $NAME <project.v6p> <unit.fmu> [build directory]"
fi
if [ "${#arguments[@]}" -gt 3 ]; then
  refuse "Argument '${arguments[3]}' is one too many: $NAME <project.v6p> <unit.fmu> [build directory]"
fi

project="${arguments[0]}"
unit="$(realpath -m "${arguments[1]}")"
build="${arguments[2]:-$here/../build}"
packer="$build/VallornSolverFMI/VallornFMUPacker"
library="$build/VallornSolverFMI/VallornSolverFMI.so"
for f in "$packer" "$library"; do
  if [ ! -f "$f" ]; then
    echo "$NAME: $f not found: build the package first (cmake --build $build)." >&2
    exit "$EXIT_PACKING_FAILED"
  fi
done

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
"$packer" "$project" "$library" "$tree/unit" || exit "$EXIT_PACKING_FAILED"
rm -f "$unit"
(cd "$tree/unit" && cmake -E tar cf "$unit" --format=zip modelDescription.xml binaries resources) \
  || exit "$EXIT_PACKING_FAILED"
echo "Packed $unit"
