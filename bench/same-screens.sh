#!/usr/bin/env bash
# Shows that the quick start changes nothing a user sees: builds the program twice from this tree,
# as it ships (build-bench/) and with the plain start-up (build-plain/, -DDIRENC_QUICK_START=OFF), then
# on a private Xvfb server with a session bus takes the same three screenshots of each, the start
# view, the colour panel after "4750" and the help panel, and compares them pixel by pixel
# (ImageMagick's compare -metric AE: the number of pixels that differ). Fails unless all are 0.
#
#   bench/same-screens.sh      (needs xvfb, dbus, xdotool and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in Xvfb dbus-run-session xdotool import compare; do
    command -v "$tool" >/dev/null ||
        { echo "same-screens.sh: needs $tool (Debian: xvfb, dbus, xdotool, imagemagick)" >&2; exit 1; }
done

build() { # DIRECTORY QUICK_START
    cmake --preset bench -B "$1" -DDIRENC_QUICK_START="$2" \
        >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
    cmake --build "$1" -j"$(nproc)" --target direnc >"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; exit 1; }
}
build build-bench ON
build build-plain OFF

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" WORK="$work"

# Runs one build's program and takes its three screenshots into $WORK/NAME-*.png. Points are in the
# main window's client area, in pixels: the toolbar's "RENGiNi BUL" and "YARDIM", and the colour
# panel's entry box and "İŞLEMİ YAP".
shoot() { # PROGRAM NAME
    "$1" 2>/dev/null &
    local pid=$! window x y
    window=$(xdotool search --sync --onlyvisible --name 'DiRENCiN DEGERiNi VE RENGiNi BUL.' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$X y=$Y
    at() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; sleep 0.6; }
    sleep 1
    import -window root "$WORK/$2-start.png"
    at 152 26
    at 175 156
    xdotool type --delay 50 4750
    at 175 179
    import -window root "$WORK/$2-colour.png"
    at 85 26
    import -window root "$WORK/$2-help.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
export -f shoot

bash tests/private_x_server.sh --screen 1280x1024x24 --dpi 96 \
    dbus-run-session -- bash -c 'shoot build-bench/direnc quick && shoot build-plain/direnc plain' \
    2> >(grep -v 'Failed to set fd limit' >&2)

status=0
for view in start colour help; do
    differ=$(compare -metric AE "$work/quick-$view.png" "$work/plain-$view.png" null: 2>&1 || true)
    echo "$view: $differ pixels differ"
    [ "$differ" = 0 ] || status=1
done
[ "${KEEP_SCREENS:-}" = "" ] || cp "$work"/*.png "$KEEP_SCREENS"/
exit $status
