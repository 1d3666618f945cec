#!/usr/bin/env bash
# Runs a command in a desktop session of its own and ends the session when the command ends; exits
# with the command's status. The session is a private X server (Debian's xvfb, no window manager), a
# private session bus (dbus-run-session) and a runtime folder of its own (XDG_RUNTIME_DIR), so that
# checks may run side by side without meeting: the X server picks a free display number itself and
# writes it to a pipe once it accepts clients, and the command finds it in DISPLAY; what a program
# registers on the session bus, and the accessibility bus that the session bus starts when first asked
# for (its socket lies in the runtime folder, its address on the X server's root window), belong to
# this command alone. The screen is 1024x768x24 at the server's own resolution unless --screen and
# --dpi say otherwise (the benchmarks fix 96 dpi, as their figures are read at it).
# The server does not reset when its last client leaves (-noreset): a check's short-lived clients
# (xprop, xwininfo) come and go while the program connects, and a reset in the middle of the
# program's connection set-up drops that connection.
#
#   private_x_server.sh [--screen WxHxDEPTH] [--dpi N] COMMAND [ARGUMENTS...]
set -euo pipefail

screen=1024x768x24
resolution=()
while [ $# -gt 0 ]; do
    case $1 in
    --screen) screen=$2; shift 2 ;;
    --dpi) resolution=(-dpi "$2"); shift 2 ;;
    *) break ;;
    esac
done

for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/packages.sh lists it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" "${resolution[@]}" -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
read -r -t 60 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "the X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# Nothing of the session this script was started from: its buses and its Wayland display.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
