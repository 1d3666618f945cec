# The waits of the checks on an X server, sourced by them (the X window checks through
# x_window_checks.sh). window_of PID prints the viewable top-level window of the process, once it is
# there, and fails while there is none; it needs xprop and xwininfo from x11-utils.
window_of() {
    local pid=$1 id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q " = $pid\$" || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    done
    return 1
}

# Runs COMMAND until it succeeds, a tenth of a second apart, for up to SECONDS; fails if it never does.
within() { # SECONDS COMMAND [ARGUMENTS...]
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
