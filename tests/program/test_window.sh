#!/usr/bin/env bash
# The program's windows on a real X server, as a dock or task switcher sees them: the main window is
# mapped, and the icon it carries (_NET_WM_ICON, read back with xprop) holds the sizes those ask for,
# 16 to 128 pixels, so that none is scaled up from a smaller one, each a picture (a quarter of it or
# more not transparent, in many colours) rather than an empty or flat square. Run without arguments,
# with a bare "--" (which ends the options), with toolkit options of each kind (the widget style,
# the X platform's first window geometry and its pointer grab), and with a small style sheet: all but
# the first go through the command line before the windows open.
# Needs xprop and xwininfo from x11-utils, and an X server with no window manager in DISPLAY.
#
#   private_x_server.sh test_window.sh PROGRAM      (tests/private_x_server.sh starts the server)
set -euo pipefail
program=$1
expected_sizes="16 32 48 64 128"

work=$(mktemp -d)
program_pid=
finish() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

unset QT_QPA_PLATFORM

# shellcheck source=tests/x_waits.sh
source "$(dirname "$0")/../x_waits.sh"

# The sizes of the pictures in _NET_WM_ICON's numbers (width, height, then the pixels as ARGB, for
# each picture in turn); a picture that is not square or is not a picture counts as "bad".
icon_sizes() {
    sed 's/^[^=]*=//; s/,/ /g' | tr -s ' ' '\n' | grep . | awk '
        function finish() {
            if (width) print (width == height && shown * 4 >= width * height && colours >= 8) ? width : "bad"
        }
        left == 0 && !want_height { finish(); width = $1; want_height = 1; next }
        want_height { height = $1; left = width * height; want_height = 0; shown = 0; colours = 0; delete seen; next }
        { left--; if ($1 >= 16777216) shown++; if (!($1 in seen)) { seen[$1] = 1; colours++ } }
        END { finish() }'
}

echo 'QToolTip { color: black; }' >"$work/plain.qss"

failures=0
for arguments in "" "--" "-style fusion" "-geometry 200x100+0+0" "-nograb" "--dograb" \
    "-stylesheet $work/plain.qss"; do
    # shellcheck disable=SC2086 # the empty case is no argument at all
    "$program" $arguments 2>"$work/program.log" &
    program_pid=$!
    window=
    for _ in $(seq 200); do
        window=$(window_of "$program_pid") && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$window" ]; then
        echo "FAIL: 'direnc $arguments' showed no window" >&2
        cat "$work/program.log" >&2
        failures=$((failures + 1))
    else
        sizes=$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | icon_sizes | sort -n | xargs)
        if [ "$sizes" != "$expected_sizes" ]; then
            echo "FAIL: 'direnc $arguments': the window icon has the sizes '$sizes', not '$expected_sizes'" >&2
            failures=$((failures + 1))
        else
            echo "ok: 'direnc $arguments' shows window $window with the icon at $sizes pixels"
        fi
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
done
exit $((failures != 0))
