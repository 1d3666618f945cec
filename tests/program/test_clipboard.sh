#!/usr/bin/env bash
# A result copied through the real window onto the X clipboard, read back by another program while
# the program runs: with no band chosen Ctrl+C leaves the clipboard as another program filled it;
# after a four-band reading (yellow, violet, red, gold, clicked on the bands and their swatches) it
# holds the one line of the value, the tolerance and the four colours. Needs xdotool, xwininfo,
# xprop and xclip, and an X server with no window manager in DISPLAY. Exits 77 (skipped) when a tool
# is missing, or 1 under the test command (DIRENC_TEST_COMMAND=1), which installs them all.
#
#   private_x_server.sh test_clipboard.sh PROGRAM      (tests/private_x_server.sh starts the server)
set -euo pipefail
program=$1

for tool in xdotool xwininfo xprop xclip; do
    if ! command -v "$tool" >/dev/null; then
        if [ "${DIRENC_TEST_COMMAND:-}" = 1 ]; then
            echo "FAIL: $tool is not installed, though the test command installs it (scripts/packages.sh lists it)"
            exit 1
        fi
        echo "skipped: $tool is not installed (scripts/packages.sh lists it)"
        exit 77
    fi
done

work=$(mktemp -d)
program_pid= owner_pid=
finish() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$owner_pid" ] || kill "$owner_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8

# shellcheck source=tests/x_waits.sh
source "$(dirname "$0")/../x_waits.sh"

# What the clipboard holds, as UTF-8 text; empty when no program owns it.
clipboard() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true
}

# Another program owns the clipboard first, as a user's earlier copy would.
before="önceki metin"
printf '%s' "$before" | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
owner_pid=$!
holds() { [ "$(clipboard)" = "$1" ]; }
within 5 holds "$before" || { echo "FAIL: xclip did not take the clipboard"; exit 1; }

"$program" 2>"$work/program.log" &
program_pid=$!
window=
for _ in $(seq 200); do
    window=$(window_of "$program_pid") && break
    sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: the program showed no window"; cat "$work/program.log"; exit 1; }
left=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
at() { # X Y in the window's client area, in pixels at scale 1
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.2
}
sleep 0.5 # the first paint, and the window's focus taken

failures=0
xdotool key ctrl+c
sleep 0.5
if ! holds "$before"; then
    echo "FAIL: Ctrl+C with no band chosen changed the clipboard to [$(clipboard)]"
    failures=$((failures + 1))
fi

# Each band, then its swatch: yellow, violet, red, gold.
at 53 111
at 118 182
at 96 111
at 190 180
at 142 111
at 70 182
at 243 111
at 292 182
xdotool key ctrl+c
expected="4.7 KOhm +/- %5: SARI MOR KIRMIZI ALTIN"
if within 5 holds "$expected"; then
    echo "ok: after a four-band reading the X clipboard holds [$expected]"
else
    echo "FAIL: after a four-band reading the X clipboard holds [$(clipboard)], not [$expected]"
    failures=$((failures + 1))
fi
kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the program ended"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] || cat "$work/program.log"
exit $((failures != 0))
