#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the tree to another prefix and checks that
# the moved tree is complete: every program is there and runs, every library a program or the
# co-simulation library needs is found inside the tree or on the system (never in the build or
# source tree, never at the first prefix), the data the main program looks for is there, and the
# desktop entries and the project file type are valid.
#   install_tree_test.sh <build dir> <source dir>
set -uo pipefail
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$2" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-install-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"${CMAKE_COMMAND:-cmake}" --install "$BUILD" --prefix "$WORK/first" > "$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; echo "FAIL: cmake --install"; exit 1; }
mv "$WORK/first" "$WORK/moved"
P="$WORK/moved"

# programs and libraries
PROGRAMS=(Vallorn6 VallornSolver VallornSolverUI Climora ClimoraConvert VallornDiscretiser VallornFMUPacker)
for p in "${PROGRAMS[@]}"; do
  [ -x "$P/bin/$p" ] || fail "program $p not installed in bin"
done
[ -f "$P/lib/vallorn/VallornSolverFMI.so" ] || fail "co-simulation library VallornSolverFMI.so not installed in lib/vallorn"
for f in "$P"/bin/* "$P"/lib/vallorn/*.so* "$P"/lib/vallorn/fmu/*; do
  [ -L "$f" ] && continue
  out=$(ldd "$f" 2>&1)
  if [[ $out == *"not found"* ]]; then
    fail "$f: libraries not found: $(grep 'not found' <<< "$out" | tr -s ' \t' ' ')"
  fi
  if [[ $out == *"$BUILD"* || $out == *"$SOURCE"* || $out == *"$WORK/first"* ]]; then
    fail "$f: libraries taken from outside the moved tree: $(grep -F -e "$BUILD" -e "$SOURCE" -e "$WORK/first" <<< "$out" | tr -s ' \t' ' ')"
  fi
done
# the package's own libraries come from the moved tree
for lib in libfoundation libWendle libPlotvane libZelmGUI; do
  found=$(ldd "$P/bin/Vallorn6" | sed -n "s/^[[:space:]]*$lib\.so[^ ]* => \([^ ]*\) .*/\1/p")
  [ -n "$found" ] && [ "$(dirname "$(realpath "$found")")" = "$(realpath "$P/lib/vallorn")" ] \
    || fail "Vallorn6 does not take $lib from $P/lib/vallorn: '$found'"
done

# each program runs
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data" \
       XDG_CACHE_HOME="$WORK/home/cache" XDG_RUNTIME_DIR="$WORK/home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
expect_output() {  # <name> <expected exit code> <text> <command...>
  local name=$1 code=$2 text=$3; shift 3
  local out rc
  out=$(timeout 60 "$@" 2>&1); rc=$?
  [ "$rc" -eq "$code" ] || fail "$name: exit code $rc, expected $code: $out"
  [[ $out == *"$text"* ]] || fail "$name: output lacks '$text': $out"
}
expect_output "Vallorn6 --help" 0 "Syntax: Vallorn6" "$P/bin/Vallorn6" --help
expect_output "VallornSolver --version" 0 "VALLORN 6 Solver" "$P/bin/VallornSolver" --version
expect_output "VallornSolver --help" 0 "Syntax: VallornSolver" "$P/bin/VallornSolver" --help
expect_output "VallornDiscretiser --help" 0 "Syntax: VallornDiscretiser" "$P/bin/VallornDiscretiser" --help
expect_output "VallornFMUPacker" 2 "Usage: VallornFMUPacker" "$P/bin/VallornFMUPacker"
# the graphical solver runs an installed example to its end and closes
mkdir -p "$WORK/run"
cp -r "$P/share/Vallorn6/data/examples/Wall1D" "$P/share/Vallorn6/data/examples/materials" "$WORK/run/"
expect_output "VallornSolverUI --close-on-exit Wall1D" 0 "Solver thread has finished." \
  "$P/bin/VallornSolverUI" --close-on-exit "$WORK/run/Wall1D/Wall1D.v6p"
[ -f "$WORK/run/Wall1D/Wall1D/results/Heat flux inside.v6o" ] || fail "VallornSolverUI wrote no results"
# the installed packer writes a unit with the installed co-simulation library (a link into
# lib/vallorn/fmu) and every library of that folder, each finding the others beside itself
mkdir -p "$WORK/pack"
cp -r "$P/share/Vallorn6/data/examples/Wall1D" "$P/share/Vallorn6/data/examples/materials" "$WORK/pack/"
expect_output "VallornFMUPacker Wall1D" 0 "" \
  "$P/bin/VallornFMUPacker" "$WORK/pack/Wall1D/Wall1D.v6p" "$P/lib/vallorn/VallornSolverFMI.so" "$WORK/pack/unit"
packed=$(cd "$WORK/pack/unit/binaries/linux64" 2>/dev/null && ls)
installed=$(cd "$P/lib/vallorn/fmu" && ls)
[ -n "$packed" ] && [ "$packed" = "$installed" ] \
  || fail "the packed unit's binaries ($(echo $packed)) are not those of lib/vallorn/fmu ($(echo $installed))"
for f in "$WORK"/pack/unit/binaries/linux64/*; do
  runpath=$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ "$runpath" = '$ORIGIN' ] || fail "packed $(basename "$f") has the run path '$runpath', expected \$ORIGIN"
done
# the climate data manager has no option that ends it: it runs until it is stopped
timeout 5 "$P/bin/Climora" > "$WORK/climora.log" 2>&1; rc=$?
[ "$rc" -eq 124 ] || fail "Climora ended by itself with exit code $rc: $(cat "$WORK/climora.log")"

# the data where the main program looks for it: <prefix>/share/Vallorn6/{data,resources}
S="$P/share/Vallorn6"
ls "$S"/data/DB_materials/*.m6 > /dev/null 2>&1 || fail "material database missing in $S/data/DB_materials"
[ -f "$S/data/examples/Wall1D/Wall1D.v6p" ] || fail "examples missing in $S/data/examples"
[ -d "$S/data/examples/Wall1D/Wall1D" ] && fail "result folder of an example installed"
[ -f "$P/share/vallorn/examples/Wall1D/Wall1D.v6p" ] || fail "share/vallorn/examples does not lead to the examples"
[ -d "$S/resources/help" ] || fail "help pages missing in $S/resources/help"
# the help pages every help button opens, the PDF pages as the build printed them
for page in help_index_en.html ProjectChecks/ProjectChecks_en.html pdf/WTALeakageSource_en.pdf pdf/ClimateData_en.pdf \
            pdf/MaterialDBDialog_en.pdf pdf/MaterialEditor_en.pdf pdf/Outputs_en.pdf; do
  [ -s "$S/resources/help/$page" ] || fail "help page $page missing in $S/resources/help"
done
if [ -d "$SOURCE/data/DB_climate" ]; then
  n=$(find "$S/data/DB_climate" -name "*.c6b" 2>/dev/null | wc -l)
  [ "$n" -eq "$(find "$SOURCE/data/DB_climate" -name "*.c6b" | wc -l)" ] \
    || fail "built-in climate data incomplete in $S/data/DB_climate ($n climate files)"
fi
# a manual page for every installed program, which man renders without a complaint
for p in "$P"/bin/*; do
  page="$P/share/man/man1/$(basename "$p").1"
  if [ ! -f "$page" ]; then
    fail "no manual page for $(basename "$p") ($page)"
  elif command -v man > /dev/null; then
    out=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null); rc=$?
    [ "$rc" -eq 0 ] && [ -z "$out" ] || fail "man -l $page: exit code $rc: $out"
    rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    [[ $rendered == *"EXIT STATUS"* ]] || fail "$page has no EXIT STATUS section"
  else
    fail "man is not installed: the manual pages cannot be checked"
  fi
done

# desktop entries, icons and the project file type
for d in vallorn6 vallorn-solverui climora; do
  f="$P/share/applications/$d.desktop"
  [ -f "$f" ] || { fail "desktop entry $d.desktop missing"; continue; }
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$f")
  [ -x "$P/bin/$exe" ] || fail "$d.desktop starts '$exe', which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$f")
  ls "$P"/share/icons/hicolor/*/apps/"$icon".* > /dev/null 2>&1 || fail "$d.desktop: icon '$icon' not installed"
  if command -v desktop-file-validate > /dev/null; then
    out=$(desktop-file-validate "$f" 2>&1) || fail "$d.desktop does not validate: $out"
  fi
done
# projects open in Vallorn6, and in no other program of the package
handlers=$(grep -l "^MimeType=.*application/x-vallorn6-project;" "$P"/share/applications/*.desktop 2>/dev/null | xargs -r -n1 basename)
[ "$handlers" = "vallorn6.desktop" ] || fail "project files open in '$handlers', expected vallorn6.desktop alone"
MIME="$P/share/mime/packages/vallorn6.xml"
[ -f "$MIME" ] || fail "MIME type package missing"
if command -v xmllint > /dev/null; then
  xmllint --noout "$MIME" || fail "$MIME is not well-formed"
fi
if command -v update-mime-database > /dev/null; then
  # the file type the shared MIME database builds from the package
  cp -r "$P/share/mime" "$WORK/mime"
  update-mime-database "$WORK/mime" > /dev/null 2>&1 || fail "update-mime-database refuses $MIME"
  grep -q "application/x-vallorn6-project:\*\.v6p" "$WORK/mime/globs" || fail "*.v6p is not mapped to the project type"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed tree complete and relocatable"
