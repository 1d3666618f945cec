#!/usr/bin/env bash
# The windows as a user sees them under a window manager, on a private X server: the main window and
# the code table window each stand with their frame (the borders and title bar the window manager
# puts round them, as _NET_FRAME_EXTENTS reports it) centred on the screen's work area, to the
# pixel; with no window manager the windows themselves are. After the print dialog, left with Escape,
# the code table window keeps the keyboard. Under a window manager the message box
# is wide enough for its title bar to show the title "Direnç Renk Kodu" whole: the title as the
# window manager draws it in its title font on the main window's wide title bar is found, pixel for
# pixel, on the box's title bar. Closed, the box leaves the keyboard focus on the main window.
#
# Usage: private_x_server.sh window_manager.sh PROGRAM openbox|xfwm4|none (tests/private_x_server.sh
# starts the X server).
set -euo pipefail

program=$1
manager=$2

case $manager in
openbox) tools=(openbox) ;;
xfwm4) tools=(xfwm4 dbus-run-session dbus-send) ;;
none) tools=() ;;
*) echo "unknown window manager $manager"; exit 2 ;;
esac
for tool in xprop xwininfo xdotool import convert compare "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done

export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1

# A home of its own, so that the window manager neither reads the user's settings nor leaves any.
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
program_pid=
manager_pid=
manager_bus=
# The process that owns a name on xfwm4's session bus, if any.
bus_name_owner() {
    [ -n "$manager_bus" ] || return 0
    DBUS_SESSION_BUS_ADDRESS=$manager_bus dbus-send --session --print-reply=literal \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
        "string:$1" 2>/dev/null | awk '{ print $2 }'
}
cleanup() {
    # xfwm4's settings daemon, which its bus started, writes its files into the home as it ends, after
    # the bus has gone: the home is removed once it has ended (or is only a zombie).
    local settings_pid
    settings_pid=$(bus_name_owner org.xfce.Xfconf)
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$manager_pid" ] || kill "$manager_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "$settings_pid" ]; then
        for _ in $(seq 100); do
            case $(awk '/^State:/ { print $2 }' "/proc/$settings_pid/status" 2>/dev/null) in
            "" | Z) break ;;
            esac
            sleep 0.05
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT

check_name=$manager
source "$(dirname "$0")/x_window_checks.sh"

# xfwm4 reads its settings through a session bus, and stops without one; the bus goes when it does.
case $manager in
openbox) openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager_pid=$! ;;
xfwm4) dbus-run-session -- bash -c 'echo $$ "$DBUS_SESSION_BUS_ADDRESS" >"$0"; exec xfwm4 --compositor=off --sm-client-disable' \
    "$work/manager.pid" >"$work/manager.log" 2>&1 &
    for _ in $(seq 100); do [ -s "$work/manager.pid" ] && break; sleep 0.05; done
    read -r manager_pid manager_bus <"$work/manager.pid" ;;
esac
if [ "$manager" != none ]; then
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
        { echo "FAIL: $manager did not start"; cat "$work/manager.log"; exit 1; }
fi

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The work area as "x y width height": what the window manager leaves to windows, or the screen.
work_area() {
    local area
    area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^[^=]*= *//p' | tr -d , | cut -d' ' -f1-4)
    [ -n "$area" ] && echo "$area" ||
        xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print 0, 0, w, h }'
}

# The window $1 with its frame as "x y width height": the window itself with the frame's extents
# (left, right, top, bottom) round it; none without a window manager.
frame_of() {
    local extents=(0 0 0 0) x y width height
    if [ "$manager" != none ]; then
        read -r -a extents < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= *//p' | tr -d ,)
        [ ${#extents[@]} -eq 4 ] || return 1
    fi
    read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    echo $((x - extents[0])) $((y - extents[2])) $((width + extents[0] + extents[1])) \
        $((height + extents[2] + extents[3]))
}

# Twice the distance of a span's middle from the work area's along one direction: the span starts at
# $1 and is $2 long; the area starts at $3 and is $4 long. 0 or 1: centred to the pixel.
twice_off() {
    local off=$((2 * $1 + $2 - 2 * $3 - $4))
    echo ${off#-}
}

# Waits until window $2's frame is centred; the window manager frames a window only once it is
# shown, and the program centres the frame once it knows it.
check_centred() {
    local what=$1 id=$2 frame= area= x y width height area_x area_y area_width area_height
    for _ in $(seq 50); do
        area=$(work_area)
        if frame=$(frame_of "$id"); then
            read -r x y width height <<<"$frame"
            read -r area_x area_y area_width area_height <<<"$area"
            [ "$(twice_off "$x" "$width" "$area_x" "$area_width")" -le 1 ] &&
                [ "$(twice_off "$y" "$height" "$area_y" "$area_height")" -le 1 ] && return 0
        fi
        sleep 0.1
    done
    fail "$what: the frame at [$frame] (x y width height) is not centred on the work area [$area]"
}

# Clicks at x, y of window $1's client area, as the user would with the mouse.
click_in() {
    local left top
    read -r left top < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
    xdotool mousemove $((left + $2)) $((top + $3)) click 1
}

# The title bar of window $1, as the screen shows it, into the picture $2.
shoot_title_bar() {
    local top x y width height
    top=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= *//p' | cut -d, -f3 | tr -d ' ')
    read -r x y width height < <(frame_of "$1")
    import -window root -crop "${width}x${top}+${x}+${y}" +repage "$2"
}

main_title="DiRENCiN DEGERiNi VE RENGiNi BUL."
table_title="RENK KOD TABLOSU."
box_title="Direnç Renk Kodu"

if ! form1=$(wait_for_window "$main_title"); then
    echo "FAIL ($manager): no main window"
    cat "$work/program.log"
    exit 1
fi
check_centred "main window" "$form1"

# "TABLO" opens the code table window; a click on its chart closes it again.
click_in "$form1" 29 26
if form2=$(wait_for_window "$table_title"); then
    check_centred "code table window" "$form2"
    # Left with Escape, the print dialog leaves the keyboard with the code table window: its Ctrl+S
    # opens the file dialog at once, without a click.
    xdotool key ctrl+p
    if print=$(wait_for_window "Yazdır"); then
        xdotool key Escape
        for _ in $(seq 50); do
            xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qx "$print" || break
            sleep 0.1
        done
        xdotool key ctrl+s
        if save=$(wait_for_window "PDF olarak kaydet"); then
            xdotool key Escape
            for _ in $(seq 50); do
                xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qx "$save" || break
                sleep 0.1
            done
        else
            fail "after the print dialog, Ctrl+S opens no file dialog: the keyboard left the code table window"
        fi
    else
        fail "Ctrl+P in the code table window opens no print dialog"
    fi
    click_in "$form2" 233 250
    for _ in $(seq 50); do
        xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qx "$form2" || break
        sleep 0.1
    done
else
    fail "no code table window"
fi

# The box's title as the window manager draws it with room to spare, into $work/title.png: on the
# main window's title bar, the main window active as the box will be. The title's ink is what
# differs, row by row, from the bar's ground at the left end of the bar's middle half, where the
# icon and the buttons are not; the window's own, longer title runs past that half's ends until the
# window manager has drawn the new one.
shoot_wide_title() {
    local width height ink_left ink_right
    xdotool windowactivate --sync "$form1" 2>/dev/null || true
    xprop -id "$form1" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$box_title"
    for _ in $(seq 30); do
        sleep 0.1
        shoot_title_bar "$form1" "$work/wide.png"
        read -r width height < <(convert "$work/wide.png" -format '%w %h\n' info:)
        read -r ink_left ink_right < <(convert "$work/wide.png" -crop "$((width / 2))x${height}+$((width / 4))+0" \
            +repage txt:- | awk 'NR > 1 { split($1, at, /[,:]/); x = at[1]; y = at[2]
                if (x == 0) ground[y] = $3
                else if ($3 != ground[y]) { if (left == "" || x < left) left = x; if (x > right) right = x } }
                END { print left, right }')
        if [ -n "$ink_left" ] && [ "$ink_left" -gt 1 ] && [ "$ink_right" -lt $((width / 2 - 2)) ]; then
            title_width=$((ink_right - ink_left + 1))
            convert "$work/wide.png" -crop "${title_width}x${height}+$((width / 4 + ink_left))+0" +repage \
                "$work/title.png"
            break
        fi
    done
    xprop -id "$form1" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$main_title"
    [ -f "$work/title.png" ] || fail "the main window's title bar does not show the title [$box_title]"
}
[ "$manager" = none ] || shoot_wide_title

# "RENGiNi BUL", then "İŞLEMİ YAP" with the entry empty: the message box. Where the title shows
# whole on its title bar, the title found on the wide bar matches a part of it with no pixel
# differing.
click_in "$form1" 152 26
sleep 0.3
click_in "$form1" 175 179
if ! box=$(wait_for_window "$box_title"); then
    fail "no message box"
elif [ -f "$work/title.png" ]; then
    differing=
    for _ in $(seq 30); do
        sleep 0.1
        shoot_title_bar "$box" "$work/box.png"
        differing=$(compare -metric AE -subimage-search "$work/box.png" "$work/title.png" null: 2>&1 |
            cut -d' ' -f1 || true)
        [ "$differing" = 0 ] && break
    done
    box_width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
    [ "$differing" = 0 ] ||
        fail "the box, $box_width pixels wide, does not show its title whole ($title_width pixels in the title font)"
fi

# Closed by its key, the box hands the keyboard focus back to the main window, as a window manager
# does; with none, the X server would give it to the root window, where typed keys reach nothing.
if [ -n "${box:-}" ]; then
    focus=
    for _ in $(seq 30); do
        focus=$(xdotool getwindowfocus 2>/dev/null || true)
        [ "$focus" = "$box" ] && break
        sleep 0.1
    done
    xdotool key Return
    for _ in $(seq 30); do
        sleep 0.1
        focus=$(xdotool getwindowfocus 2>/dev/null || true)
        [ "$focus" = "$form1" ] && break
    done
    [ "$focus" = "$form1" ] ||
        fail "after the message box the keyboard focus is on window $focus, not on the main window $form1"
fi

finish "ok ($manager): the windows are centred, the message box shows its title whole and gives the focus back"
