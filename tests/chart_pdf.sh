#!/usr/bin/env bash
# The code table window's chart saved as a PDF through the real program, as a user does it with the
# mouse and the keyboard: the menu key or a right click on the chart opens its menu, whose first item
# opens the print dialog ("Yazdır") and whose second opens the file dialog ("PDF olarak kaydet"),
# where the path is typed; Ctrl+S opens the same file dialog, also right after the print dialog is
# left with Escape, the keyboard handed back to the window. Each PDF written is read back with poppler's pdfinfo and
# pdftotext: one A4 page whose text holds the window's title and every colour name of the chart.
#
# Usage: private_x_server.sh chart_pdf.sh PROGRAM (the X server is the one DISPLAY names;
# tests/private_x_server.sh starts a private one with no window manager)
set -euo pipefail

program=$1

for tool in xprop xwininfo xdotool pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done

export LC_ALL=C.UTF-8 # xprop prints UTF-8 titles as they are
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work # not the toolkit's /tmp/runtime-USER, which would stay behind
export HOME=$work/home       # where the dialogs propose to write
mkdir -p "$HOME"
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/x_window_checks.sh
source "$(dirname "$0")/x_window_checks.sh"

colour_names="SİYAH KAHVERENGİ KIRMIZI TURUNCU SARI YEŞİL MAVİ MOR GRİ BEYAZ ALTIN GÜMÜŞ"
table_title="RENK KOD TABLOSU."

# Moves the pointer to x, y of window $1's client area and clicks button $2 there.
click_in() { # WINDOW X Y BUTTON
    local left top
    left=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')
    top=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
    xdotool mousemove $((left + $2)) $((top + $3)) click "$4"
}

gone() { ! program_windows | grep -qx "$1"; }

# Types path $1 into the file dialog that is open (its name field has the focus, the proposal in
# it), saves, and checks the file the dialog closes on.
save_as() { # PATH WHAT
    local dialog
    if ! dialog=$(wait_for_window "PDF olarak kaydet"); then
        fail "$2: no file dialog titled [PDF olarak kaydet]"
        return
    fi
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    within 10 gone "$dialog" || fail "$2: the file dialog stays open"
    within 10 test -s "$1" || { fail "$2: no file $1"; return; }
    check_pdf "$1" "$2"
}

check_pdf() { # FILE WHAT
    local info text name
    info=$(pdfinfo "$1") || { fail "$2: pdfinfo cannot read $1"; return; }
    grep -Eq '^Pages: +1$' <<<"$info" || fail "$2: not one page: $(grep Pages <<<"$info")"
    grep -Eq '^Page size: +595 x 842 pts' <<<"$info" || fail "$2: not A4: $(grep 'Page size' <<<"$info")"
    text=$(pdftotext "$1" -)
    grep -qF "$table_title" <<<"$text" || fail "$2: the title is not text in the PDF"
    for name in $colour_names; do
        grep -qF "$name" <<<"$text" || fail "$2: $name is not text in the PDF"
    done
}

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

if ! form1=$(wait_for_window "DiRENCiN DEGERiNi VE RENGiNi BUL."); then
    fail "no main window"
    finish ""
fi
# "TABLO", the first toolbar button.
click_in "$form1" 29 26 1
if ! form2=$(wait_for_window "$table_title"); then
    fail "no code table window titled [$table_title]"
    finish ""
fi

# The menu by the keyboard's menu key, with the chart focused as it is from the start; its first item
# is the print dialog, left with Escape.
xdotool key Menu
sleep 0.3
xdotool key Down Return
if print=$(wait_for_window "Yazdır"); then
    xdotool key Escape
    within 10 gone "$print" || fail "the print dialog stays open after Escape"
else
    fail "the menu's first item opens no print dialog titled [Yazdır]"
fi

# The print dialog gone, the window has the keyboard back: Ctrl+S at once, with no click.
xdotool key ctrl+s
save_as "$work/after-print.pdf" "Ctrl+S right after the print dialog"

# The menu's second item: the file dialog.
xdotool windowfocus "$form2"
click_in "$form2" 233 250 3
sleep 0.3
xdotool key Down Down Return
save_as "$work/menu.pdf" "PDF olarak kaydet... from the menu"

# Ctrl+S while the window is active: right after the file dialog, which hands the keyboard back too.
xdotool key ctrl+s
save_as "$work/keys.pdf" "Ctrl+S"

program_windows | grep -qx "$form2" || fail "the code table window closed"
finish "the chart's menu prints and saves, and each saved PDF is one A4 page with every colour name"
