#!/usr/bin/env bash
# Shows that a change leaves every picture as it was: builds the program of the commit BASE (default
# HEAD, the last commit) into build-screens/ and the program of this tree, changes included, into
# build-bench/, then on a private Xvfb server with a session bus takes the same screenshots of each
# (the start view, the value panel with the first band's picker open, the colour panel after "4750",
# the help panel and the code table window over the main window) and compares them pixel by pixel
# (ImageMagick's compare -metric AE: the number of pixels that differ). Fails unless all are 0.
#
#   bench/same-screens.sh [BASE]      (needs git, xvfb, dbus, xdotool and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in git Xvfb dbus-run-session xdotool import compare; do
    command -v "$tool" >/dev/null ||
        { echo "same-screens.sh: needs $tool (Debian: git, xvfb, dbus, xdotool, imagemagick)" >&2; exit 1; }
done

build() { # SOURCE BUILD
    cmake -S "$1" -B "$2" --preset bench >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
    cmake --build "$2" -j"$(nproc)" --target direnc >"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; exit 1; }
}
mkdir "$work/base"
git archive "$base" | tar -x -C "$work/base"
# Built afresh each time: a build folder keeps the path of the source it was made from.
rm -rf "$PWD/build-screens"
build "$work/base" "$PWD/build-screens"
build "$PWD" "$PWD/build-bench"

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" WORK="$work"

# Runs one build's program and takes its screenshots into $WORK/NAME-*.png. Points are in the main
# window's client area, in pixels: the toolbar's "TABLO", "YARDIM" and "RENGiNi BUL", the value
# panel's first band, and the colour panel's entry box and "İŞLEMİ YAP".
shoot() { # PROGRAM NAME
    "$1" 2>/dev/null &
    local pid=$! window x y
    window=$(xdotool search --sync --onlyvisible --name 'DiRENCiN DEGERiNi VE RENGiNi BUL.' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$X y=$Y
    at() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; sleep 0.6; }
    sleep 1
    import -window root "$WORK/$2-start.png"
    at 53 111
    import -window root "$WORK/$2-value.png"
    at 152 26
    at 175 156
    xdotool type --delay 50 4750
    at 175 179
    import -window root "$WORK/$2-colour.png"
    at 85 26
    import -window root "$WORK/$2-help.png"
    at 29 26
    xdotool search --sync --onlyvisible --name 'RENK KOD TABLOSU.' >/dev/null
    sleep 0.6
    import -window root "$WORK/$2-chart.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
export -f shoot

bash tests/private_x_server.sh --screen 1280x1024x24 --dpi 96 \
    dbus-run-session -- bash -c 'shoot build-screens/direnc before && shoot build-bench/direnc after' \
    2> >(grep -v 'Failed to set fd limit' >&2)

status=0
for view in start value colour help chart; do
    differ=$(compare -metric AE "$work/before-$view.png" "$work/after-$view.png" null: 2>&1 || true)
    echo "$view: $differ pixels differ"
    [ "$differ" = 0 ] || status=1
done
[ "${KEEP_SCREENS:-}" = "" ] || cp "$work"/*.png "$KEEP_SCREENS"/
exit $status
