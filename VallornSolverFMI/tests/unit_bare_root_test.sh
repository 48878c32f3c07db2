#!/usr/bin/env bash
# A co-simulation unit loads and steps on a machine that has none of this package's build
# dependencies: a scratch root holding only the C and C++ runtime (the loader, libc, libm,
# libmvec, libstdc++, libgcc_s, libpthread, libdl, librt), the unpacked unit and UnitLoader, a
# small importer that needs nothing else. Inside it (chroot) the unit gives the outputs it gives
# outside; the same unit without one of its libraries does not load there, which shows that the
# root lacks them. Exit code 77 (skipped) where chroot is not permitted.
#   unit_bare_root_test.sh <unit.fmu> <UnitLoader>
set -uo pipefail
UNIT=$(realpath "$1")
LOADER=$(realpath "$2")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vallorn-bareroot-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
RUNTIME='^(libc|libm|libmvec|libstdc\+\+|libgcc_s|libpthread|libdl|librt|ld-linux-x86-64|ld-linux)\.so(\.|$)'
STEPS=3
STEP=3600

# UnitLoader itself needs the runtime alone
for needed in $(readelf -d "$LOADER" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  [[ "$needed" =~ $RUNTIME ]] || { echo "FAIL: UnitLoader needs $needed, which is no part of the runtime"; exit 1; }
done

ROOT="$WORK/root"
mkdir -p "$ROOT/lib64" "$ROOT/lib/x86_64-linux-gnu" "$ROOT/tmp" "$ROOT/results" "$ROOT/unit"
chmod 1777 "$ROOT/tmp"
cp -L /lib64/ld-linux-x86-64.so.2 "$ROOT/lib64/" || { echo "FAIL: no /lib64/ld-linux-x86-64.so.2"; exit 1; }
for lib in libc.so.6 libm.so.6 libmvec.so.1 libstdc++.so.6 libgcc_s.so.1 libpthread.so.0 libdl.so.2 librt.so.1; do
  path=$(/sbin/ldconfig -p | awk -v n="$lib" '$1 == n && /x86-64/ { print $NF; exit }')
  [ -n "$path" ] || { echo "FAIL: the runtime library $lib is not on this machine"; exit 1; }
  cp -L "$path" "$ROOT/lib/x86_64-linux-gnu/$lib"
done
cp "$LOADER" "$ROOT/UnitLoader"
(cd "$ROOT/unit" && "${CMAKE_COMMAND:-cmake}" -E tar xf "$UNIT") || { echo "FAIL: cannot unpack $UNIT"; exit 1; }
# the unit without its SUNDIALS integrator, as units were before they carried their libraries
cp -r "$ROOT/unit" "$ROOT/incomplete"
rm -f "$ROOT"/incomplete/binaries/linux64/libsundials_cvode.so.*

# chroot as root, else in a user namespace of our own; skipped when neither is permitted
CHROOT=$(command -v chroot || echo /usr/sbin/chroot)
UNSHARE=$(command -v unshare || echo /usr/bin/unshare)
chroot_cmd=()
probe=""
for c in "$CHROOT" "$UNSHARE --user --map-root-user $CHROOT"; do
  out=$(env -i $c "$ROOT" /UnitLoader 2>&1); rc=$?
  if [ "$rc" -eq 2 ] && [[ "$out" == *Usage:* ]]; then
    read -r -a chroot_cmd <<< "$c"
    break
  fi
  probe+="${probe:+; }$c: $out"
done
if [ "${#chroot_cmd[@]}" -eq 0 ]; then
  if [[ "$probe" == *"ermitted"* || "$probe" == *"ermission denied"* ]]; then
    echo "SKIP: chroot into a scratch root is not permitted here: $probe"
    exit 77
  fi
  echo "FAIL: UnitLoader does not start in the scratch root: $probe"
  exit 1
fi
run_inside() {
  env -i HOME=/tmp "${chroot_cmd[@]}" "$ROOT" "$@"
}

outside=$(env -i HOME="$WORK" "$LOADER" "$ROOT/unit" "$WORK/results" "$STEPS" "$STEP" 2>&1) \
  || { echo "FAIL: the unit does not run outside the scratch root: $outside"; exit 1; }
inside=$(run_inside /UnitLoader /unit /results "$STEPS" "$STEP" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: the unit does not load and step in the scratch root (exit code $rc): $inside"; exit 1; }
lines=$(wc -l <<< "$inside")
[ "$lines" -eq "$STEPS" ] || { echo "FAIL: $lines lines of outputs in the scratch root, expected $STEPS: $inside"; exit 1; }
[ "$inside" = "$outside" ] || { echo "FAIL: the outputs differ in the scratch root: $inside"$'\n'"outside: $outside"; exit 1; }
ls "$ROOT"/results/loader/* > /dev/null 2>&1 || { echo "FAIL: the instance wrote no results into /results/loader"; exit 1; }

incomplete=$(run_inside /UnitLoader /incomplete /results "$STEPS" "$STEP" 2>&1)
rc=$?
if [ "$rc" -eq 0 ] || [[ "$incomplete" != *"cannot load the unit's library"*libsundials_cvode* ]]; then
  echo "FAIL: a unit without libsundials_cvode loads in the scratch root (exit code $rc): $incomplete"
  exit 1
fi
echo "the unit loads and steps where only the C and C++ runtime is installed:"
echo "$inside"
