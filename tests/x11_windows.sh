#!/usr/bin/env bash
# The windows as an X desktop sees them: on a private X server with no window manager, the program's
# windows are read back from the server. Each title (_NET_WM_NAME, which task bars and window
# switchers show, and the older WM_NAME) is the window's caption exactly, and WM_CLASS is an ASCII
# pair whose instance is the desktop entry's StartupWMClass, so that the desktop ties the windows to
# the entry and its icon. The main window takes the keyboard focus by itself, and the screen shows
# the dotted focus rectangle on "TABLO" before any key is pressed. Under a dark desktop colour
# scheme, which the toolkit reads from the desktop's settings, the windows keep their light colours.
#
# Usage: private_x_server.sh x11_windows.sh PROGRAM DESKTOP_ENTRY (the X server is the one DISPLAY
# names; tests/private_x_server.sh starts a private one with no window manager)
set -euo pipefail

program=$1
desktop_entry=$2

for tool in xprop xwininfo xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done

export LC_ALL=C.UTF-8 # xprop prints UTF-8 titles as they are
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work # not the toolkit's /tmp/runtime-USER, which would stay behind
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/x_window_checks.sh"

instance=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$instance" ] || fail "the desktop entry has no StartupWMClass"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The colour of the pixel at x, y of a screenshot, as "srgb(r,g,b)".
pixel() { # PICTURE X Y
    convert "$1" -crop "1x1+$2+$3" +repage -format '%[pixel:p{0,0}]' info:
}

# One property of window $1 as xprop prints it, type included.
property() {
    xprop -id "$1" "$2"
}

check_window() {
    local what=$1 id=$2 title=$3
    local expected
    for expected in "_NET_WM_NAME(UTF8_STRING) = \"$title\"" \
        "WM_NAME(STRING) = \"$title\"" \
        "WM_CLASS(STRING) = \"$instance\", \"Direnc\""; do
        local name=${expected%%(*}
        local seen
        seen=$(property "$id" "$name")
        [ "$seen" = "$expected" ] || fail "$what: $name reads [$seen], expected [$expected]"
    done
    # Every byte of WM_CLASS is ASCII.
    property "$id" WM_CLASS | LC_ALL=C grep -q '[^ -~]' && fail "$what: WM_CLASS holds non-ASCII bytes"
    return 0
}

# Clicks at x, y of window $1's client area, as the user would with the mouse.
click_in() {
    local id=$1 x=$2 y=$3 left top
    left=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    top=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    xdotool mousemove $((left + x)) $((top + y)) click 1
}

main_title="DiRENCiN DEGERiNi VE RENGiNi BUL."
table_title="RENK KOD TABLOSU."
box_title="Direnç Renk Kodu"

if ! form1=$(wait_for_window "$main_title"); then
    fail "no main window titled [$main_title]"
    for id in $(program_windows); do property "$id" _NET_WM_NAME; done
    cat "$work/program.log"
    exit 1
fi
check_window "main window" "$form1" "$main_title"

# The start focus, with no window manager to give it: the X input focus is on the main window, and
# the left side of the focus rectangle on "TABLO" (3 pixels inside the button, which stands at the
# window's top-left corner) is dotted in black.
main_has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$form1" ]
}
within 5 main_has_focus ||
    fail "the X input focus is on [$(xdotool getwindowfocus 2>/dev/null)], not on the main window [$form1]"
dots=0
focus_rectangle_shown() {
    import -window "$form1" "$work/form1.png"
    dots=$(convert "$work/form1.png" -crop 1x41+3+6 +repage txt:- | grep -c '#000000' || true)
    [ "$dots" -ge 15 ]
}
within 10 focus_rectangle_shown ||
    fail "the focus rectangle on TABLO is not on the screen ($dots black dots of 41 pixels)"

# "TABLO", the first toolbar button, opens the code table window.
click_in "$form1" 29 26
if form2=$(wait_for_window "$table_title"); then
    check_window "code table window" "$form2" "$table_title"
    # A click on the chart closes the window again, uncovering the main window.
    click_in "$form2" 233 250
    table_closed() { ! program_windows | grep -q "^$form2\$"; }
    within 5 table_closed || fail "a click on the chart leaves the code table window open"
else
    fail "no code table window titled [$table_title]"
fi

# "RENGiNi BUL", then, once its panel shows the entry (grey where the value panel shows its ground),
# "İŞLEMİ YAP" with the entry empty: the message box.
click_in "$form1" 152 26
entry_shown() {
    import -window "$form1" "$work/colour.png"
    [ "$(pixel "$work/colour.png" 175 156)" != "srgb(239,239,239)" ]
}
within 10 entry_shown || fail "\"RENGiNi BUL\" does not bring the colour panel with its entry into view"
click_in "$form1" 175 179
if box=$(wait_for_window "$box_title"); then
    check_window "message box" "$box" "$box_title"
else
    fail "no message box titled [$box_title]"
fi

# Once more under a dark colour scheme, handed to the toolkit the way a desktop session does: the
# toolkit's own desktop theme reads the scheme from the desktop's settings file.
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null || true
# Each group of the scheme with its dark ground; the text of every group is near white.
mkdir -p "$work/home/.config"
for group in Button=49,54,59 Selection=61,174,233 View=27,30,32 Window=42,46,50; do
    printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=252,252,252\n\n' "${group%%=*}" "${group#*=}"
done >"$work/home/.config/kdeglobals"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
    KDE_FULL_SESSION=true "$program" >"$work/program.log" 2>&1 &
program_pid=$!
if form1=$(wait_for_window "$main_title"); then
    # The value panel's ground, right of the drawing, and the ink of the caption "TABLO", once the
    # window is drawn.
    ground= ink=0
    drawn_light() {
        import -window "$form1" "$work/dark.png"
        ground=$(pixel "$work/dark.png" 320 150)
        ink=$(convert "$work/dark.png" -crop 40x12+10+38 +repage txt:- | grep -c '#000000' || true)
        [ "$ground" = "srgb(239,239,239)" ] && [ "$ink" -ge 10 ]
    }
    if ! within 10 drawn_light; then
        [ "$ground" = "srgb(239,239,239)" ] || fail "under a dark scheme the value panel's ground is $ground"
        [ "$ink" -ge 10 ] || fail "under a dark scheme the caption TABLO is not in black ($ink black pixels)"
    fi
else
    fail "no main window under a dark scheme"
fi

finish "every window's title and class read back as expected"
