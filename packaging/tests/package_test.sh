#!/usr/bin/env bash
# Builds the Debian package of the build ("cpack -G DEB") and checks it as a user's system would
# see it: its control data (name, version, architecture, the dependencies dpkg-shlibdeps found and
# that every library the programs need is covered by one, the control members), then its files
# unpacked with "dpkg-deb -x" into a temporary root: every program answers --version from there
# with the package's version, and the desktop entries, icons, the project file type, the manual
# pages, the material and climate databases, the examples and the help pages are inside. Last,
# lintian: an error fails the test (the warnings kept are listed in docs/installing.md).
#   package_test.sh <build dir> <source dir> <version> <CLI_CHECKS: ON|OFF> <release date>
# With CLI_CHECKS=OFF a program without the option --version or without a manual page is a note
# in the output, not a failure (the programs get both in one change; then the option's default
# turns ON).
set -uo pipefail
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$2" && pwd)
VERSION=$3
CLI_CHECKS=$4
RELEASE_DATE=$5
# seconds a program may take to answer --version: without a display nothing takes long; a
# program that does not know the option yet runs until it is stopped
if [ "$CLI_CHECKS" = "ON" ]; then VERSION_TIMEOUT=60; else VERSION_TIMEOUT=5; fi
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-package-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the programs of the package, each with its manual page in section 1
PROGRAMS=(Vallorn6 VallornSolver VallornSolverUI Climora VallornDiscretiser VallornFMUPacker)
ARCH=$(dpkg --print-architecture)
DEB="vallorn_${VERSION}_${ARCH}.deb"

echo "building the package ($SECONDS s)"
# --- the package ---------------------------------------------------------------------------
# cpack writes into the build folder (its dependency search looks in the build's staging tree);
# the package is moved out at once, so that a run leaves nothing there
(cd "$BUILD" && rm -f "$DEB" && cpack -G DEB > "$WORK/cpack.log" 2>&1) \
  || { cat "$WORK/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
[ -f "$BUILD/$DEB" ] || { cat "$WORK/cpack.log"; echo "FAIL: cpack wrote no $DEB"; exit 1; }
mv "$BUILD/$DEB" "$WORK/$DEB"
PKG="$WORK/$DEB"

echo "checking the control data ($SECONDS s)"
# --- control data ----------------------------------------------------------------------------
field() { dpkg-deb -f "$PKG" "$1"; }
[ "$(field Package)" = "vallorn" ] || fail "package name '$(field Package)', expected 'vallorn'"
[ "$(field Version)" = "$VERSION" ] || fail "package version '$(field Version)', expected the build's $VERSION"
[ "$(field Architecture)" = "$ARCH" ] || fail "architecture '$(field Architecture)', expected $ARCH"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
DEPENDS=$(field Depends)
[ -n "$DEPENDS" ] || fail "no dependencies: dpkg-shlibdeps found none"
# the control members: the desktop, MIME and icon caches are updated by the triggers of the
# packages that own them, so the only maintainer scripts are the ldconfig calls that CPack adds
# for libraries below /usr/lib (harmless: the libraries are private, found by RUNPATH)
members=$(dpkg-deb --ctrl-tarfile "$PKG" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$members" = "control md5sums postinst postrm " ] || fail "control members '$members', expected 'control md5sums postinst postrm '"
for script in postinst postrm; do
  body=$(dpkg-deb --ctrl-tarfile "$PKG" | tar -xO "./$script" 2>/dev/null | grep -v '^[[:space:]]*\(#\|$\)')
  other=$(echo "$body" | grep -v -e 'ldconfig' -e '^[[:space:]]*\(if\|then\|fi\|set -e\)\b')
  [ -z "$other" ] || fail "$script does more than call ldconfig: $other"
done
dpkg-deb -I "$PKG" > "$WORK/info.txt" || fail "dpkg-deb -I cannot read the package"

echo "checking the unpacked files ($SECONDS s)"
# --- the unpacked files ----------------------------------------------------------------------
ROOT="$WORK/root"
dpkg-deb -x "$PKG" "$ROOT" || { echo "FAIL: dpkg-deb -x"; exit 1; }
U="$ROOT/usr"

# every library that a program or a library of the package links directly (its NEEDED
# entries): inside the package, or from a package that the dependencies name
LIBDIR="$U/lib/vallorn"
declare -A needed_packages=() owner_of=()
for f in "$U"/bin/* "$LIBDIR"/*.so*; do
  [ -L "$f" ] && continue
  resolved=$(ldd "$f" 2>&1)
  if [[ $resolved == *"not found"* ]]; then
    fail "$(basename "$f"): libraries not found in the unpacked package: $(grep 'not found' <<< "$resolved" | tr -s ' \t' ' ')"
  fi
  for name in $(readelf -d "$f" | sed -n 's/.*(NEEDED).*Shared library: \[\(.*\)\]/\1/p'); do
    lib=$(echo "$resolved" | awk -v n="$name" '$1 == n && $2 == "=>" { print $3 }')
    [ -n "$lib" ] || continue
    case "$lib" in "$ROOT"/*) continue ;; esac
    # dpkg -S reads the whole package database: once per library
    if [ -z "${owner_of[$lib]+set}" ]; then
      owner=$(dpkg -S "$lib" 2>/dev/null | sed -n '1s/:.*//p')
      [ -z "$owner" ] && owner=$(dpkg -S "$(realpath "$lib")" 2>/dev/null | sed -n '1s/:.*//p')
      owner_of[$lib]=$owner
    fi
    owner=${owner_of[$lib]}
    if [ -z "$owner" ]; then
      fail "$(basename "$f") needs $name ($lib), which no Debian package provides"
    else
      needed_packages[$owner]=1
    fi
  done
done
depends_names=" $(echo "$DEPENDS" | tr ',|' '\n\n' | sed 's/(.*//; s/:.*//; s/[[:space:]]//g' | tr '\n' ' ') "
for p in "${!needed_packages[@]}"; do
  [[ $depends_names == *" $p "* ]] || fail "the programs need $p, which the dependencies ($DEPENDS) do not name"
done

# every program starts from the unpacked root (its libraries found inside it) and answers
# --version with the package's version; the graphical ones without a display
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data" \
       XDG_CACHE_HOME="$WORK/home/cache" XDG_RUNTIME_DIR="$WORK/home/runtime" HOME="$WORK/home"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset LD_LIBRARY_PATH
for p in "${PROGRAMS[@]}"; do
  [ -x "$U/bin/$p" ] || { fail "program $p not in usr/bin"; continue; }
  # a program that does not know the option yet starts its window and is stopped
  out=$(cd "$WORK" && timeout "$VERSION_TIMEOUT" "$U/bin/$p" --version < /dev/null 2>&1); rc=$?
  if [ "$rc" -eq 127 ] || [[ $out == *"error while loading shared libraries"* ]]; then
    fail "$p does not start from the unpacked package: $out"
  elif [ "$rc" -ne 0 ] || [[ $out != *"$VERSION"* ]]; then
    if [ "$CLI_CHECKS" = "ON" ]; then
      fail "$p --version: exit code $rc, expected 0 and the version $VERSION: $out"
    else
      echo "NOTE: $p --version does not answer with the version $VERSION yet (exit code $rc)"
    fi
  fi
done
[ -f "$LIBDIR/VallornSolverFMI.so" ] || fail "co-simulation library usr/lib/vallorn/VallornSolverFMI.so missing"

# manual pages: each one found renders; each program has one (required with CLI_CHECKS=ON)
MAN="$U/share/man/man1"
pages=$(ls "$MAN"/*.1.gz 2>/dev/null)
ls "$MAN"/*.1 > /dev/null 2>&1 && fail "uncompressed manual pages in usr/share/man/man1: $(ls "$MAN"/*.1)"
[ -n "$pages" ] || fail "no manual page in usr/share/man/man1"
for page in $pages; do
  out=$(MANWIDTH=80 man -l "$page" 2>&1 > /dev/null) || fail "$(basename "$page") does not render: $out"
  [ -z "$out" ] || fail "$(basename "$page") renders with warnings: $out"
  # the header's date is the release date
  header=$(zcat "$page" | sed -n 1p)
  [[ $header == ".TH \""*"\" 1 \"$RELEASE_DATE\" \""* ]] || fail "$(basename "$page"): header '$header', expected the date $RELEASE_DATE"
done
for p in "${PROGRAMS[@]}"; do
  if [ ! -f "$MAN/$p.1.gz" ]; then
    if [ "$CLI_CHECKS" = "ON" ]; then
      fail "program $p has no manual page in usr/share/man/man1"
    else
      echo "NOTE: program $p has no manual page yet"
    fi
  fi
done

# desktop entries with their icons, the project file type
for d in vallorn6 vallorn-solverui climora; do
  f="$U/share/applications/$d.desktop"
  [ -f "$f" ] || { fail "desktop entry $d.desktop missing"; continue; }
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$f")
  [ -x "$U/bin/$exe" ] || fail "$d.desktop starts '$exe', which the package does not hold"
  icon=$(sed -n 's/^Icon=//p' "$f")
  ls "$U"/share/icons/hicolor/*/apps/"$icon".* > /dev/null 2>&1 || fail "$d.desktop: icon '$icon' not in the package"
  out=$(desktop-file-validate "$f" 2>&1) || fail "$d.desktop does not validate: $out"
done
[ -f "$U/share/mime/packages/vallorn6.xml" ] || fail "project file type usr/share/mime/packages/vallorn6.xml missing"
ls "$U"/share/icons/hicolor/*/mimetypes/application-x-vallorn6-project.* > /dev/null 2>&1 \
  || fail "icon of the project file type missing"

# data, examples and help pages where the main program looks for them
S="$U/share/Vallorn6"
n=$(find "$S/data/DB_materials" -name "*.m6" 2>/dev/null | wc -l)
[ "$n" -eq "$(find "$SOURCE/data/DB_materials" -name "*.m6" | wc -l)" ] \
  || fail "material database incomplete in usr/share/Vallorn6/data/DB_materials ($n material files)"
if [ -d "$SOURCE/data/DB_climate" ]; then
  n=$(find "$S/data/DB_climate" -name "*.c6b" 2>/dev/null | wc -l)
  [ "$n" -gt 0 ] && [ "$n" -eq "$(find "$SOURCE/data/DB_climate" -name "*.c6b" | wc -l)" ] \
    || fail "climate database incomplete in usr/share/Vallorn6/data/DB_climate ($n climate files)"
fi
for f in "$SOURCE"/data/examples/*/*.v6p; do
  rel=${f#"$SOURCE/data/examples/"}
  [ -f "$S/data/examples/$rel" ] || fail "example $rel missing in usr/share/Vallorn6/data/examples"
done
[ -f "$U/share/vallorn/examples/Wall1D/Wall1D.v6p" ] || fail "usr/share/vallorn/examples does not lead to the examples"
for page in help_index_en.html ProjectChecks/ProjectChecks_en.html pdf/ClimateData_en.pdf pdf/MaterialEditor_en.pdf; do
  [ -s "$S/resources/help/$page" ] || fail "help page $page missing in usr/share/Vallorn6/resources/help"
done
# one documentation folder, the package's: the user documentation beside copyright and changelog
doc_folders=$(cd "$U/share/doc" && echo *)
[ "$doc_folders" = "vallorn" ] || fail "documentation folders in usr/share/doc: '$doc_folders', expected only 'vallorn'"
for f in README.md installing.md output-files.md; do
  [ -f "$U/share/doc/vallorn/$f" ] || fail "documentation $f missing in usr/share/doc/vallorn"
done
[ -f "$U/share/doc/vallorn/copyright" ] || fail "usr/share/doc/vallorn/copyright missing"
[ -f "$U/share/doc/vallorn/changelog.gz" ] || fail "usr/share/doc/vallorn/changelog.gz missing"

echo "running lintian ($SECONDS s)"
# --- lintian ---------------------------------------------------------------------------------
if ! command -v lintian > /dev/null; then
  fail "lintian is not installed (scripts/install-deps.sh installs it)"
else
  lintian --no-tag-display-limit "$PKG" > "$WORK/lintian.txt" 2>&1
  errors=$(grep '^E: ' "$WORK/lintian.txt")
  [ -z "$errors" ] || fail "lintian reports errors:
$errors"
  grep '^W: ' "$WORK/lintian.txt" | sed 's/^/lintian: /'
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $DEB checked ($SECONDS s)"
