# What the X window checks (x11_windows.sh, window_manager.sh) share; they source it after setting
# `work` (their folder, which holds the program's output in program.log) and, for each start of the
# program, `program_pid`. `check_name`, if set, names the check's variant in its messages.

# shellcheck source=tests/x_waits.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_waits.sh"

failures=0
fail() {
    echo "FAIL${check_name:+ ($check_name)}: $*"
    failures=$((failures + 1))
}

# The visible windows of the program started last, one id a line.
program_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}

# Waits until the program shows a window titled $1 and prints its id.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 300); do
        for id in $(program_windows); do
            if [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$title\"" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Ends the check: with status 1 and the program's output if anything failed, else with $1 said.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s); the program said:"
        cat "$work/program.log"
        exit 1
    fi
    echo "$1"
}
