#!/usr/bin/env bash
# What a co-simulation unit carries, for units packed by scripts/pack-fmu.sh under a umask that
# keeps everything private and by the build: every entry has the mode of an archive meant for
# others (folders and the libraries below binaries/ 0755, every other file 0644), and every
# binary's NEEDED entries are found inside the unit or are the C and C++ runtime, its RUNPATH
# being $ORIGIN alone.
#   unit_files_test.sh <source dir> <build dir> <unit packed by the build>
set -uo pipefail
SOURCE=$(cd "$1" && pwd)
BUILD=$(cd "$2" && pwd)
BUILT_UNIT=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-unitfiles-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
RUNTIME='^(libc|libm|libmvec|libstdc\+\+|libgcc_s|libpthread|libdl|librt|ld-linux-x86-64|ld-linux)\.so(\.|$)'

cp -r "$SOURCE/data/examples/Wall1D" "$SOURCE/data/examples/materials" "$WORK/"
mkdir -p "$WORK/tmp"
if ! out=$(cd "$SOURCE" && umask 077 && TMPDIR="$WORK/tmp" scripts/pack-fmu.sh "$WORK/Wall1D/Wall1D.v6p" "$WORK/private.fmu" "$BUILD" 2>&1); then
  echo "FAIL: scripts/pack-fmu.sh under umask 077: $out"
  exit 1
fi

for unit in "$WORK/private.fmu" "$BUILT_UNIT"; do
  name=$(basename "$unit")
  # the mode of every entry: <mode in octal> <name>
  modes=$(python3 -c '
import sys, zipfile
for i in zipfile.ZipFile(sys.argv[1]).infolist():
    print("%o %s" % ((i.external_attr >> 16) & 0o7777, i.filename))' "$unit") || { fail "$name: not a zip archive"; continue; }
  [ -n "$modes" ] || fail "$name: no entries"
  while read -r mode entry; do
    case "$entry" in
      */) want=755 ;;
      binaries/*) want=755 ;;
      *) want=644 ;;
    esac
    [ "$mode" = "$want" ] || fail "$name: $entry has the mode $mode, expected $want"
  done <<< "$modes"

  dir="$WORK/unpacked-${name%.fmu}"
  mkdir -p "$dir"
  (cd "$dir" && "${CMAKE_COMMAND:-cmake}" -E tar xf "$unit") || { fail "$name: cannot unpack"; continue; }
  bin="$dir/binaries/linux64"
  [ -f "$bin/VallornSolverFMI.so" ] || { fail "$name: binaries/linux64/VallornSolverFMI.so missing"; continue; }
  for f in "$bin"/*; do
    file=$(basename "$f")
    dyn=$(readelf -d "$f" 2>&1) || { fail "$name: $file is no shared library: $dyn"; continue; }
    runpaths=$(sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\1 \2/p' <<< "$dyn")
    [ "$runpaths" = 'RUNPATH $ORIGIN' ] || fail "$name: $file has the run path '${runpaths:-none}', expected RUNPATH \$ORIGIN alone"
    for needed in $(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<< "$dyn"); do
      [[ "$needed" =~ $RUNTIME ]] && continue
      [ -f "$bin/$needed" ] || fail "$name: $file needs $needed, which the unit does not carry"
    done
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "units carry the modes of an archive for others and every library they need"
