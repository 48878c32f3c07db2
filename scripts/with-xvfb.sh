#!/bin/bash
# Runs a command on a private virtual X display of its own.
#
#   scripts/with-xvfb.sh WIDTHxHEIGHTxDEPTH command [arguments...]
#
# The X server chooses a free display number itself and reports it (-displayfd),
# so several of these can start at the same moment without taking each other's
# display. The server ends with the command; the command's exit code is returned.
set -u
screen="$1"; shift
fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 30 display <"$fifo_dir/display"; then
  echo "with-xvfb: the virtual X server did not start:" >&2
  cat "$fifo_dir/xvfb.log" >&2
  kill "$xvfb_pid" 2>/dev/null
  exit 1
fi
DISPLAY=":$display" "$@"
rc=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $rc
