#!/bin/bash
# Runs a command on a private virtual X display of its own, with a small window manager.
#
#   scripts/with-xvfb.sh WIDTHxHEIGHTxDEPTH command [arguments...]
#
# The X server chooses a free display number itself and reports it (-displayfd),
# so several of these can start at the same moment without taking each other's
# display. A window manager (openbox) runs on it as on a desktop: windows get frames
# and are activated when shown, so that focus and activation behave as for a user.
# The command starts once the window manager has taken the display. Server and window
# manager end with the command; the command's exit code is returned.
# Needs the packages xvfb and openbox (scripts/install-deps.sh).
set -u
screen="$1"; shift
work_dir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work_dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
mkfifo "$work_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work_dir/display" 2>"$work_dir/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 60 display <"$work_dir/display"; then
  echo "with-xvfb: the virtual X server did not start:" >&2
  cat "$work_dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

# openbox runs its start-up command once it manages the screen: the file it makes is the
# signal. Its settings come from a home of its own: the user's are neither read nor changed.
mkdir -p "$work_dir/wm-home"
XDG_CONFIG_HOME="$work_dir/wm-home" XDG_CACHE_HOME="$work_dir/wm-home" XDG_DATA_HOME="$work_dir/wm-home" \
  openbox --sm-disable --startup "touch '$work_dir/wm-ready'" >"$work_dir/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 600); do
  [ -e "$work_dir/wm-ready" ] && break
  if ! kill -0 "$wm_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ ! -e "$work_dir/wm-ready" ]; then
  echo "with-xvfb: the window manager did not start:" >&2
  cat "$work_dir/wm.log" >&2
  exit 1
fi
# tests that need an active window wait for the window manager to activate it
export VALLORN_WINDOW_MANAGER=openbox

"$@"
exit $?
