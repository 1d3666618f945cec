#!/usr/bin/env bash
# The toolkit's X options as a user gives them, on a real X server: every form the toolkit takes is
# read alike ("-display=:N" opens on display N, "-platform=NAME" starts that platform, not the X
# window system), a style sheet the program read is applied, and a visual the display does not offer
# is refused before any window is made, with one Turkish line and status 1, while the display's own
# visual opens the window.
# Needs xprop and xwininfo from x11-utils, import and convert from imagemagick, and an X server with
# no window manager in DISPLAY.
#
#   private_x_server.sh test_xoptions.sh PROGRAM NOSCREEN.json RUNTIME_DIR
set -euo pipefail
program=$1
no_screen=$2
runtime=$3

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

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with the environment and arguments given (env's form) and expects its window;
# with $pixel_check set, also runs that command with the window's id.
pixel_check=
expect_window() {
    env "$@" 2>"$work/program.log" &
    program_pid=$!
    local window=
    for _ in $(seq 200); do
        window=$(window_of "$program_pid") && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -n "$window" ] && [ -n "$pixel_check" ] && ! "$pixel_check" "$window"; then
        fail "'$*' shows window $window, but not as it should look"
    elif [ -n "$window" ]; then
        echo "ok: '$*' shows window $window"
    else
        fail "'$*' showed no window"
        cat "$work/program.log" >&2
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# Runs the program with the environment and arguments given and expects it to end within 10 s with
# status 1 and the one line given on standard error, and nothing on standard output.
expect_refusal() {
    local line=$1 status=0
    shift
    timeout 10 env "$@" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 1 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$line" ]; then
        fail "'$*' ended with status $status and said: $(cat "$work/err" "$work/out")"
    else
        echo "ok: '$*' is refused: $line"
    fi
}

visual=$(xwininfo -root | sed -n 's/^ *Visual: \(0x[0-9a-f]*\)$/\1/p')
for arguments in "-display=$DISPLAY" "--display=$DISPLAY" "--display $DISPLAY"; do
    # shellcheck disable=SC2086 # each case is split into its arguments
    expect_window -u DISPLAY "$program" $arguments
done
expect_window "$program" -visual "$visual"
expect_window "$program" --visual=$((visual))

# The style sheet's text reaches the toolkit: the value panel's face takes the sheet's green.
echo 'QWidget { background-color: rgb(0, 200, 0); }' >"$work/green.qss"
panel_is_green() {
    local colour
    sleep 0.5 # the first paint
    colour=$(import -window "$1" png:- | convert png:- -format '%[pixel:p{240,170}]' info:)
    [ "$colour" = "srgb(0,200,0)" ] || { echo "the panel at 240,170 is $colour" >&2; return 1; }
}
pixel_check=panel_is_green
expect_window "$program" -stylesheet "$work/green.qss"
expect_window "$program" -stylesheet="$work/green.qss"
pixel_check=

for value in 0 1 999999 0x7fffffff 4294967295 TrueColor; do
    expect_refusal "direnc: Pencereler açılamıyor: '$DISPLAY' ekranında '$value' görseli yok." \
        "$program" -visual "$value"
done
expect_refusal "direnc: Pencereler açılamıyor: '$DISPLAY' ekranında '1' görseli yok." "$program" --visual=1
# A platform named with "=" is the one started, not the X window system in DISPLAY: this one finds no
# screen and ends.
for form in "-platform=" "--platform="; do
    expect_refusal "direnc: Pencereler açılamıyor: 'offscreen' platformu başlatılamadı." \
        XDG_RUNTIME_DIR="$runtime" "$program" "${form}offscreen:configfile=$no_screen"
done
exit $((failures != 0))
