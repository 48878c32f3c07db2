#!/usr/bin/env bash
# Every program answers --help and --version on standard output with exit code 0, without a
# display, and refuses an unknown option by its name with a non-zero exit code; every version
# it names, and the version of a co-simulation unit's model description, is the package's.
#   command_lines_test.sh <version> <example project> <co-simulation library> <program> ...
set -uo pipefail
VERSION=$1 PROJECT=$2 LIBRARY=$3
shift 3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-cmdline-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# no display of any kind; a program that made its window first would abort here
run() {  # <program> <argument...>: fills rc, out, err
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
    timeout 60 "$@" < /dev/null > "$WORK/out" 2> "$WORK/err"
  rc=$?
  out=$(cat "$WORK/out") err=$(cat "$WORK/err")
}

for program in "$@"; do
  name=$(basename "$program")
  run "$program" --help
  [ "$rc" -eq 0 ] || fail "$name --help: exit code $rc: $err"
  case "$out" in "Syntax: $name"*) ;; *Syntax:\ "$name"*) ;; *) fail "$name --help: no syntax line: $out" ;; esac
  echo "$out" | grep -q "^Exit status:" || fail "$name --help lists no exit codes"
  [ -z "$err" ] || fail "$name --help wrote to standard error: $err"

  run "$program" --version
  [ "$rc" -eq 0 ] || fail "$name --version: exit code $rc: $err"
  echo "$out" | grep -qF "$VERSION" || fail "$name --version does not name the package version $VERSION: $out"

  run "$program" --bogus
  [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "$name --bogus: exit code $rc"
  echo "$err" | grep -qF "'--bogus'" || fail "$name --bogus: the option is not named on standard error: $err"

  # a misspelt flag is named with the one that is meant
  run "$program" --hlep
  echo "$err" | grep -qF "did you mean '--help'?" || fail "$name --hlep: no hint of --help: $err"
done

# the solver's version lines
solver=""
for program in "$@"; do [ "$(basename "$program")" = VallornSolver ] && solver=$program; done
if [ -n "$solver" ]; then
  run "$solver" --version
  echo "$out" | grep -qF "$VERSION" || fail "VallornSolver --version lacks $VERSION"
fi

# the model description of a co-simulation unit carries the version
packer=""
for program in "$@"; do [ "$(basename "$program")" = VallornFMUPacker ] && packer=$program; done
if [ -n "$packer" ]; then
  run "$packer" "$PROJECT" "$LIBRARY" "$WORK/unit"
  [ "$rc" -eq 0 ] || fail "VallornFMUPacker: exit code $rc: $err"
  grep -q "^  version=\"$VERSION\"$" "$WORK/unit/modelDescription.xml" 2>/dev/null \
    || fail "the model description has no version=\"$VERSION\": $(head -12 "$WORK/unit/modelDescription.xml" 2>&1)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "$# programs answer --help and --version and refuse --bogus; version $VERSION everywhere"
