# Sourced by the checks on an X server: window_of PID prints the viewable top-level window of the
# process, once it is there, and fails while there is none. Needs xprop and xwininfo from x11-utils.
window_of() {
    local pid=$1 id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q " = $pid\$" || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    done
    return 1
}
