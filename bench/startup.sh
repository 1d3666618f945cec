#!/usr/bin/env bash
# Start-up benchmark: how long the program takes from its start until its main window is shown and
# painted, and its peak resident memory, beside the same figures for the floor, a Qt Widgets program
# that shows one empty window of the same size (bench/floor.cpp). Both are built in Release in
# build-bench/, run as whole processes in turn, and end by themselves right after their window's first
# paint (DIRENC_EXIT_AFTER_FIRST_PAINT=1). The display is a private Xvfb server when Xvfb is
# installed, otherwise Qt's offscreen platform. Prints the medians and the ratios to the floor.
#
#   bench/startup.sh [RUNS]      (default 20 runs of each, after one warm-up run of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build="build-bench"
work=$(mktemp -d)
xvfb_pid=
finish() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

cmake --preset bench >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target direnc startup_floor >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; exit 1; }

export DIRENC_EXIT_AFTER_FIRST_PAINT=1
if command -v Xvfb >/dev/null; then
    # Xvfb picks a free display itself and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "startup.sh: Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$work/display")
    export DISPLAY QT_QPA_PLATFORM=xcb
    display="Xvfb $DISPLAY, 1280x1024x24, 96 dpi, no window manager"
else
    export QT_QPA_PLATFORM=offscreen
    display="Qt offscreen platform (Xvfb is not installed)"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

echo "Display: $display"
python3 - "$runs" "$build/direnc" "$build/bench/startup_floor" <<'EOF'
import os
import statistics
import sys
import time

runs = int(sys.argv[1])
programs = {"direnc": sys.argv[2], "floor": sys.argv[3]}


def once(path):
    """Wall time in ms from the start of the process to its end, its processor time (user and
    system) in ms, and its peak resident set in KiB."""
    quiet = [(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.monotonic_ns()
    pid = os.posix_spawn(path, [path], os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.monotonic_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} ended with status {os.waitstatus_to_exitcode(status)}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss


for path in programs.values():
    once(path)  # warm-up: fonts, caches and the program files read once
figures = {name: ([], [], []) for name in programs}
for _ in range(runs):
    for name, path in programs.items():
        for column, value in zip(figures[name], once(path)):
            column.append(value)

print(f"Runs: {runs} of each, in turn, after one warm-up run of each")
print(f"{'':8} {'start to first paint, ms':>27} {'processor, ms':>16} {'peak resident, KiB':>27}")
print(f"{'':8} {'median':>9} {'min':>8} {'max':>8} {'median':>10} {'min':>6}   "
      f"{'median':>9} {'min':>8} {'max':>8}")
medians = {}
for name, (walls, cpus, sizes) in figures.items():
    medians[name] = [statistics.median(column) for column in (walls, cpus, sizes)]
    wall, cpu, size = medians[name]
    print(f"{name:8} {wall:9.1f} {min(walls):8.1f} {max(walls):8.1f} {cpu:10.1f} {min(cpus):6.1f}   "
          f"{size:9.0f} {min(sizes):8} {max(sizes):8}")
ratios = [d / f for d, f in zip(medians["direnc"], medians["floor"])]
print(f"{'ratio':8} {ratios[0]:9.2f} {'':17} {ratios[1]:10.2f} {'':6}   {ratios[2]:9.2f}"
      "   (direnc / floor, of the medians)")
EOF
