#!/usr/bin/env bash
# The command line of every program, without a display: --help and --version answer on standard
# output with exit code 0 (the help with its exit codes); the man page's header carries the
# release date; an unknown option, a misspelt one (named with the one meant) and an argument
# beyond those the program takes are refused with exit code 2 and named on standard error,
# before any file is read or written. Every version the programs name, and the version of a
# co-simulation unit's model description, is the package's.
#   command_lines_test.sh <version> <release date> <example project> <co-simulation library> <program> ...
# The texts are matched with [[ ]] (no "echo | grep -q": under pipefail a grep that ends
# early makes the pipeline fail).
set -uo pipefail
VERSION=$1 RELEASE_DATE=$2 PROJECT=$3 LIBRARY=$4
shift 4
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

# the files the refused command lines name: a copy of the example project with its materials
FILES="$WORK/files"
mkdir -p "$FILES"
cp "$PROJECT" "$FILES/"
cp -r "$(dirname "$(dirname "$PROJECT")")/materials" "$WORK/"
P="$FILES/$(basename "$PROJECT")"
listing() { (cd "$WORK" && find files materials -printf '%p %s %T@\n' | sort); }
BEFORE=$(listing)

# arguments beyond those a program takes, the one refused last: fills extra and refused;
# a program that takes any number leaves extra empty
extra_arguments() {
  extra=() refused=""
  case $1 in
    VallornSolver|VallornSolverUI) extra=(-x "$P" "$FILES/other.v6p") ;;
    VallornDiscretiser)            extra=(-q "$P" "$FILES/out.v6p") ;;
    Vallorn6)                      extra=("$P" "$FILES/other.v6p") ;;
    Climora)                       extra=("$FILES/weather.txt") ;;
    ClimoraConvert)                extra=("$FILES/site.station" "$FILES/site.c6b" "$FILES/third.c6b") ;;
    VallornFMUPacker)              extra=("$P" "$LIBRARY" "$FILES/unit" "$FILES/fourth") ;;
    pack-fmu.sh)                   extra=("$P" "$FILES/unit.fmu" "$FILES/build" "$FILES/fourth") ;;
  esac
  [ "${#extra[@]}" -gt 0 ] && refused=${extra[-1]}
}

# the refusals: arguments, exit code 2, the part standard error names
declare -a REFUSALS=(
  "--bogus|'--bogus'"
  "--hlep|did you mean '--help'?"
  "--versoin|did you mean '--version'?"
)

for program in "$@"; do
  name=$(basename "$program")
  run "$program" --help
  [ "$rc" -eq 0 ] || fail "$name --help: exit code $rc: $err"
  [[ $out == "Syntax: $name"* || $out == *$'\n'"Syntax: $name"* ]] || fail "$name --help: no syntax line: $out"
  [[ $out == *$'\n'"Exit status:"$'\n'* ]] || fail "$name --help lists no exit codes"
  [ -z "$err" ] || fail "$name --help wrote to standard error: $err"

  run "$program" --version
  [ "$rc" -eq 0 ] || fail "$name --version: exit code $rc: $err"
  [[ $out == *"$VERSION"* ]] || fail "$name --version does not name the package version $VERSION: $out"

  # the manual page's header: name, section 1, the release date (never empty)
  if [ "$name" != pack-fmu.sh ]; then
    run "$program" --man-page
    [ "$rc" -eq 0 ] || fail "$name --man-page: exit code $rc: $err"
    [[ $out == ".TH \"${name^^}\" 1 \"$RELEASE_DATE\" \""* ]] \
      || fail "$name --man-page: header '${out%%$'\n'*}', expected the date $RELEASE_DATE"
  fi

  for refusal in "${REFUSALS[@]}"; do
    argument=${refusal%%|*} named=${refusal#*|}
    run "$program" "$argument"
    [ "$rc" -eq 2 ] || fail "$name $argument: exit code $rc, expected 2: $err"
    [[ $err == *"$named"* ]] || fail "$name $argument: standard error does not name $named: $err"
    [[ $err == *"Try '$name --help' for the options."* ]] || fail "$name $argument: no pointer to --help: $err"
    [ -z "$out" ] || fail "$name $argument wrote to standard output: $out"
  done

  extra_arguments "$name"
  if [ -n "$refused" ]; then
    run "$program" "${extra[@]}"
    [ "$rc" -eq 2 ] || fail "$name ${extra[*]}: exit code $rc, expected 2: $out $err"
    [[ $err == *"Argument '$refused' is one too many"* ]] || fail "$name ${extra[*]}: '$refused' not named: $err"
    [[ $err == *"Try '$name --help' for the options."* ]] || fail "$name ${extra[*]}: no pointer to --help: $err"
    [ "$(listing)" = "$BEFORE" ] || fail "$name ${extra[*]} changed the files: $(diff <(echo "$BEFORE") <(listing))"
  fi
done
cmp -s "$PROJECT" "$P" || fail "the project copy was changed"

# the solver's version lines
solver=""
for program in "$@"; do [ "$(basename "$program")" = VallornSolver ] && solver=$program; done
if [ -n "$solver" ]; then
  run "$solver" --version
  [[ $out == *"$VERSION"* ]] || fail "VallornSolver --version lacks $VERSION"
fi

# the model description of a co-simulation unit carries the version; the script packs the unit
packer="" script=""
for program in "$@"; do
  [ "$(basename "$program")" = VallornFMUPacker ] && packer=$program
  [ "$(basename "$program")" = pack-fmu.sh ] && script=$program
done
if [ -n "$packer" ]; then
  run "$packer" "$PROJECT" "$LIBRARY" "$WORK/unit"
  [ "$rc" -eq 0 ] || fail "VallornFMUPacker: exit code $rc: $err"
  description=$(cat "$WORK/unit/modelDescription.xml" 2>&1)
  [[ $description == *$'\n'"  version=\"$VERSION\""$'\n'* ]] \
    || fail "the model description has no version=\"$VERSION\": $(head -12 "$WORK/unit/modelDescription.xml" 2>&1)"
  if [ -n "$script" ]; then
    # the build folder the packer and the library are in
    build=$(dirname "$(dirname "$packer")")
    run "$script" "$PROJECT" "$WORK/unit.fmu" "$build"
    [ "$rc" -eq 0 ] || fail "pack-fmu.sh: exit code $rc: $out $err"
    [ "$(head -c 2 "$WORK/unit.fmu" 2>/dev/null)" = PK ] || fail "pack-fmu.sh wrote no zip archive: $out $err"
    # a build folder without the packer: a failed packing, not a refused command line
    run "$script" "$PROJECT" "$WORK/unit2.fmu" "$WORK/no-build"
    [ "$rc" -eq 1 ] || fail "pack-fmu.sh without a packer: exit code $rc, expected 1: $err"
    [[ $err == *"VallornFMUPacker not found"* ]] || fail "pack-fmu.sh without a packer: $err"
    [ ! -e "$WORK/unit2.fmu" ] || fail "pack-fmu.sh without a packer wrote the unit"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "$# programs answer --help, --version and --man-page and refuse unknown options and extra arguments; version $VERSION everywhere"
