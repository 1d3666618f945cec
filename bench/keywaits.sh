#!/usr/bin/env bash
# Key waits benchmark: how long a user waits from a key typed into the value panel (a band given its
# colour by the keys, mainwindow/bandkeys.h) until the value is drawn, beside the floor of the waits
# benchmark (support/waitfloor.h), a bare Qt window whose label changes its text at a key. The
# stopwatch (bench/clickwatch.cpp, its "key=" mode) types through the X server's test extension and
# stops at the first damage over the area where the value is drawn. The program's timed keys are "4"
# and "7" on the first band, each taken back by an untimed Backspace, so that every timed key draws a
# new value; the floor's are the same keys. On a private Xvfb server with a session bus running, the
# program and the floor run in turn, run by run, at QT_SCALE_FACTOR 1 and 2; prints medians and
# quartiles and the ratio of the medians.
#
#   bench/keywaits.sh [RUNS [KEYS]]   (default 10 runs of each program at each scale, 10 keys each)
#
# DIRENC_BENCH_BUILD builds elsewhere (default build-bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
keys=${2:-10}
build=${DIRENC_BENCH_BUILD:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in Xvfb dbus-run-session python3 xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "keywaits.sh: needs $tool (Debian: xvfb, dbus, python3, xdotool)" >&2; exit 1; }
done

cmake --preset bench -B "$build" >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target direnc_waits floor_waits clickwatch \
    >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
echo "Display: a private Xvfb, 1280x1024x24, 96 dpi, no window manager, a session bus running"

bash tests/private_x_server.sh --screen 1280x1024x24 --dpi 96 \
    dbus-run-session -- python3 - "$runs" "$keys" "$build" <<'EOF' 2> >(grep -v 'Failed to set fd limit' >&2)
import os
import statistics
import subprocess
import sys
import time

runs, keys, build = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
watch = f"{build}/bench/clickwatch"
programs = {"direnc": f"{build}/bench/direnc_waits", "floor": f"{build}/bench/floor_waits"}
# At scale 1, in pixels of the main window: where the pointer rests (the panel's ground), and the
# area where the value is drawn, the same in both programs.
REST, VALUE = (300, 210), (124, 74, 100, 13)
KEYSYMS = [0x34, 0x37]  # "4" and "7"


def start(path, scale):
    env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                           capture_output=True, text=True, timeout=120)
    return process, found.stdout.split()[0]


def typed(window, scale, keysym):
    run = subprocess.run([watch, window, str(REST[0] * scale), str(REST[1] * scale), "area",
                          *(str(v * scale) for v in VALUE), f"key={keysym:#x}"],
                         capture_output=True, text=True, timeout=180)
    if run.returncode != 0:
        sys.exit(f"clickwatch: {run.stderr.strip()}")
    return float(run.stdout.split()[0])


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


for scale in (1, 2):
    times = {name: [] for name in programs}
    for run in range(runs + 1):  # the first round warms the files and caches up and is not counted
        for name, path in programs.items():
            process, window = start(path, scale)
            subprocess.run(["xdotool", "windowfocus", "--sync", window])
            time.sleep(1)
            got = []
            for i in range(keys):
                got.append(typed(window, scale, KEYSYMS[i % 2]))
                time.sleep(0.15)
                if name == "direnc":
                    subprocess.run(["xdotool", "key", "BackSpace"], check=True)
                    time.sleep(0.15)
            process.kill()
            process.wait()
            if run > 0:
                times[name] += got
    d, f = times["direnc"], times["floor"]
    dq, fq = quartiles(d), quartiles(f)
    print(f"Scale {scale}: {runs} runs of each, in turn, {keys} keys each")
    print(f"  key to value, ms   direnc {statistics.median(d):.2f} ({dq[0]:.2f}-{dq[1]:.2f})   "
          f"floor {statistics.median(f):.2f} ({fq[0]:.2f}-{fq[1]:.2f})   "
          f"ratio {statistics.median(d) / statistics.median(f):.2f}")
EOF
