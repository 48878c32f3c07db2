#!/usr/bin/env bash
# Journey of an installed tree: install into a temporary prefix and move it (as a package or a
# copied installation is), copy an installed example out of the prefix, open it in the installed
# Vallorn6 and start the console solver from its simulation page, as a user does (the driver
# library, loaded with LD_PRELOAD, clicks through the page); then wait for the solver the
# program started and check its numbers: one mean heat flux per hour of the year at the inside
# surface, and at the end of the year the steady flux through the layers.
#   journey_installed_test.sh <build dir> <driver library>
set -uo pipefail
BUILD=$(cd "$1" && pwd)
DRIVER=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-journey-XXXXXX")
trap 'rm -rf "$WORK"' EXIT

"${CMAKE_COMMAND:-cmake}" --install "$BUILD" --prefix "$WORK/first" > "$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; echo "FAIL: cmake --install"; exit 1; }
mv "$WORK/first" "$WORK/prefix"
P="$WORK/prefix"
SOLVER="$P/bin/VallornSolver"

# the example out of the prefix: results go beside the project file
mkdir -p "$WORK/projects"
cp -r "$P/share/Vallorn6/data/examples/Wall1D" "$P/share/Vallorn6/data/examples/materials" "$WORK/projects/"
PROJECT="$WORK/projects/Wall1D/Wall1D.v6p"

export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data" \
       XDG_CACHE_HOME="$WORK/home/cache" XDG_RUNTIME_DIR="$WORK/home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
RECORD="$WORK/driver.txt"
# started by its name, as from a desktop entry or a shell, through a link in a folder on PATH
# that holds none of the other programs, from another folder
mkdir -p "$WORK/userbin"
ln -s "$P/bin/Vallorn6" "$WORK/userbin/Vallorn6"
# a driver built with AddressSanitizer needs the sanitizer's run-time library loaded before it
PRELOAD="$DRIVER"
ASAN_RUNTIME=$(ldd "$DRIVER" 2>/dev/null | awk '/libasan\.so/ { print $3 }')
[ -n "$ASAN_RUNTIME" ] && PRELOAD="$ASAN_RUNTIME:$DRIVER"
(cd "$WORK" && VALLORN_DRIVER_RECORD="$RECORD" LD_PRELOAD="$PRELOAD" PATH="$WORK/userbin:$PATH" \
   timeout 120 Vallorn6 --no-splash "$PROJECT" > "$WORK/vallorn6.log" 2>&1)
rc=$?
if [ "$rc" -ne 0 ]; then
  cat "$WORK/vallorn6.log"; echo "FAIL: Vallorn6 ended with exit code $rc"; exit 1
fi
# the installed program found its databases in the moved tree
if grep -E "Cannot access built-in material database|Built-in climate data directory .* does not exist" "$WORK/vallorn6.log"; then
  echo "FAIL: the installed Vallorn6 did not find its data"; exit 1
fi
echo "--- what the simulation page did"
cat "$RECORD" 2>/dev/null
grep -q "^started$" "$RECORD" 2>/dev/null || { cat "$WORK/vallorn6.log"; echo "FAIL: the solver was not started"; exit 1; }
# the page's command line names the installed solver (quoted when its path holds a blank)
grep -q "^cmdline='\?$SOLVER'\? .*Wall1D.v6p'\?$" "$RECORD" || { echo "FAIL: not the installed solver: $(grep cmdline "$RECORD")"; exit 1; }
# the page followed the run to its end, exit code 0
grep -q "^finished=0$" "$RECORD" || { echo "FAIL: the page did not report a successful end: $(grep finished "$RECORD")"; exit 1; }

# the solver ran through "nice", which then becomes the solver: make sure that no process is
# left whose command line starts the installed solver
solver_running() {
  local f a
  local -a args
  for f in /proc/[0-9]*/cmdline; do
    mapfile -d '' args < "$f" 2>/dev/null || continue
    for a in "${args[@]}"; do
      [ "$a" = "$SOLVER" ] && return 0
    done
  done
  return 1
}
for _ in $(seq 1 3000); do
  solver_running || break
  sleep 0.1
done
solver_running && { echo "FAIL: the solver did not end within 300 s"; exit 1; }

RESULT="$WORK/projects/Wall1D/Wall1D/results/Heat flux inside.v6o"
[ -f "$RESULT" ] || { cat "$WORK/projects/Wall1D/Wall1D/log/screenlog.txt" 2>/dev/null | tail -20; echo "FAIL: no result file '$RESULT'"; exit 1; }

# Steady state at the end of the year (constant climates): q = (Ti - Te) / R with
# R = 1/he + sum(d/lambda) + 1/hi from the example's description and the materials' dry
# conductivities (lime plaster 20 mm, clay brick 240 mm, mineral wool 100 mm, lime plaster 15 mm;
# he = 25, hi = 8 W/m2K; Ti - Te = 20 K). The computed wall differs from this dry, constant-
# conductivity wall by its moisture and the conductivity functions of the materials: a few percent.
lambda() { sed -n 's/^ *LAMBDA *= *\([0-9.eE+-]*\) W\/mK.*/\1/;T;p;q' "$WORK/projects/materials/$1"; }
LP=$(lambda LimePlaster_103.m6); CB=$(lambda ClayBrick_101.m6); MW=$(lambda MineralWool_102.m6)
awk -v lp="$LP" -v cb="$CB" -v mw="$MW" '
  /^[0-9]/ && NF >= 2 { rows++; t[rows] = $1; q = $2 }
  END {
    r = 1/25 + 0.020/lp + 0.240/cb + 0.100/mw + 0.015/lp + 1/8
    expected = 20 / r
    printf "rows %d (hours %g..%g), last heat flux inside %.4f W/m2, steady dry-wall flux %.4f W/m2\n",
           rows, t[1], t[rows], q, expected
    if (rows != 8761 || t[1] != 0 || t[rows] != 8760) { print "FAIL: expected the hours 0..8760"; exit 1 }
    if (q < 0.97 * expected || q > 1.05 * expected) { print "FAIL: heat flux not within -3 %/+5 % of the steady flux"; exit 1 }
  }' "$RESULT" || exit 1
echo "installed journey complete"
