#!/usr/bin/env bash
# Runs a command on a private X server of its own (Debian's xvfb, no window manager) and stops the
# server when the command ends; exits with the command's status. The server picks a free display
# number itself and writes it to a pipe once it accepts clients, so that it may run beside other X
# servers; the command finds it in DISPLAY. The screen is 1024x768x24 at the server's own resolution
# unless --screen and --dpi say otherwise (the benchmarks fix 96 dpi, as their figures are read at it).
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

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/packages.sh lists it)" >&2; exit 1; }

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

status=0
"$@" || status=$?
exit "$status"
