#!/usr/bin/env bash
# Waits benchmark: how long a user waits, once the main window is up, for the answers to a click,
# beside the same waits of a floor built with the program (support/waitfloor.h): a window of the main
# window's size whose "TABLO" builds a fresh window of the code table window's size with a 2-pixel box
# frame and one label, and whose second button changes a label's text.
#
# The waits: a click on "TABLO" until the first picture in the code table window, at the first opening
# of a process and at later ones (each closed again by a click on it); a click on the first band until
# its picker is drawn; a click on a swatch of that picker until the value is drawn. The floor's second
# button stands for both clicks. By the clock only, the band count: a right click on the resistor's
# body until its menu is drawn, and a click on an item until the bands are drawn again; the floor pops
# a menu up on a label and builds a row of labels afresh. Each process starts, is left idle for a
# second, then gets one first opening, the later openings and the clicks. On a private Xvfb server with a session bus running, as
# on a desktop, the program and the floor run in turn, run by run, at QT_SCALE_FACTOR 1 and 2. The
# stopwatch (bench/clickwatch.cpp) clicks through the X server's test extension and stops at the
# first damage where the answer is drawn. Prints medians and quartiles, the ratios of the program to
# the floor (of the medians, and the median of the ratios within each round), and, when valgrind is
# installed, the instructions of each wait (callgrind, from the click to the next click), which show
# changes too small for the clock.
#
#   bench/waits.sh [RUNS [LATER [CLICKS]]]   (default 10 runs of each program at each scale, each run
#                                            with 5 later openings and 5 clicks of each kind)
#
# DIRENC_BENCH_BUILD builds elsewhere (default build-bench/), DIRENC_BENCH_CMAKE_ARGS otherwise;
# KEEP_COUNTS=DIR keeps callgrind's files there, for callgrind_annotate (the first part of each is
# the start-up, then one part per click). WAITS_COUNT_ONLY=1 leaves the clock out.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
later=${2:-5}
clicks=${3:-5}
build=${DIRENC_BENCH_BUILD:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in Xvfb dbus-run-session python3 xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "waits.sh: needs $tool (Debian: xvfb, dbus, python3, xdotool)" >&2; exit 1; }
done

cmake --preset bench -B "$build" ${DIRENC_BENCH_CMAKE_ARGS:-} >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target direnc_waits floor_waits clickwatch \
    >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
echo "Display: a private Xvfb, 1280x1024x24, 96 dpi, no window manager, a session bus running"

bash tests/private_x_server.sh --screen 1280x1024x24 --dpi 96 \
    dbus-run-session -- python3 - "$runs" "$later" "$clicks" "$build" "$work" <<'EOF' 2> >(grep -v 'Failed to set fd limit' >&2)
import glob
import os
import shutil
import statistics
import subprocess
import sys
import time

runs, later, clicks = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
build, work = sys.argv[4], sys.argv[5]
watch = f"{build}/bench/clickwatch"
programs = {"direnc": f"{build}/bench/direnc_waits", "floor": f"{build}/bench/floor_waits"}
# At scale 1, in pixels of the main window: the "TABLO" button; the first band, its picker's area and
# two of its swatches (yellow and violet, so that each click changes the value); the area where the
# value is drawn, and the floor's second button.
TABLE = (29, 26)
BAND, PICKER = (53, 111), (8, 158, 301, 57)
SWATCHES = [(118, 182), (190, 182)]
VALUE, FLOOR_BUTTON = (124, 74, 100, 13), (88, 26)
# The code table window's middle, where a click closes it: on the chart, and on the floor's window.
TABLE_MIDDLE = (233, 215)
WAITS = ["first opening", "later openings", "band to picker", "swatch to value"]
# The band count, by the clock only: a right click on the body (the floor: on its label) until the
# menu is drawn, and a click on an item, 5 and 3 bands in turn, until the bands are drawn again.
COUNT_POINT = {"direnc": (216, 112), "floor": (174, 106)}
BAND_AREA = {"direnc": (72, 94, 153, 35), "floor": (38, 120, 230, 40)}
COUNT_WAITS = ["menu opened", "count switched"]
# The colour panel's markings, by the clock only, the program alone (its floor is the band count's
# above, the same bare menu and row of labels): after "4700" there, a right click on the panel until
# its menu is drawn, and a click on "4 bant" and "5 bant" in turn until the marking is drawn again.
COLOUR_BUTTON, COLOUR_ENTRY, COLOUR_CALCULATE = (150, 26), (175, 155), (175, 178)
COLOUR_POINT, COLOUR_BANDS = (300, 190), (38, 76, 232, 66)
# The items "4 bant" and "5 bant", 22 pixels apart below the menu's frame; "Tolerans" below the
# counts and a separator, and the first two items of its submenu. A tolerance is switched in five
# bands, %2 and %1 in turn, from the submenu opened by a click on "Tolerans".
COLOUR_ITEMS = (33, 55)
TOLERANCE_ROW, TOLERANCE_ITEMS = 100, (11, 33)
COLOUR_WAITS = ["marking menu", "marking switched", "tolerance switched"]


def start(path, scale, tool=()):
    env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([*tool, path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                           capture_output=True, text=True, timeout=120)
    return process, found.stdout.split()[0]


def click(window, point, scale, *mode):
    x, y = point
    run = subprocess.run([watch, window, str(x * scale), str(y * scale), *mode],
                         capture_output=True, text=True, timeout=180)
    if run.returncode != 0:
        sys.exit(f"clickwatch: {run.stderr.strip()}")
    return run.stdout.split()


def area(rect, scale):
    return ["area", *(str(v * scale) for v in rect)]


def session(name, scale, process, window, later, clicks, pause, counts=False):
    """One process's waits in milliseconds: the first opening, the later ones, the two clicks, and
    with `counts` the band count's menu and switch."""
    times = {wait: [] for wait in WAITS + COUNT_WAITS + COLOUR_WAITS}
    for opening in range(1 + later):
        ms, table = click(window, TABLE, scale, "window")
        times["first opening" if opening == 0 else "later openings"].append(float(ms))
        time.sleep(pause)
        click(table, TABLE_MIDDLE, scale, "gone")
        time.sleep(pause)
    for i in range(clicks):
        if name == "direnc":
            times["band to picker"].append(float(click(window, BAND, scale, *area(PICKER, scale))[0]))
            time.sleep(pause)
            swatch = SWATCHES[i % 2]
            times["swatch to value"].append(float(click(window, swatch, scale, *area(VALUE, scale))[0]))
        else:
            for wait in ("band to picker", "swatch to value"):
                times[wait].append(float(click(window, FLOOR_BUTTON, scale, *area(VALUE, scale))[0]))
                time.sleep(pause)
        time.sleep(pause)
    if counts:
        for i in range(clicks):
            ms, menu = click(window, COUNT_POINT[name], scale, "window", "right")
            times["menu opened"].append(float(ms))
            time.sleep(pause)
            main, opened = geometry(window), geometry(menu)
            item = (opened[2] // scale // 2, opened[3] // scale * (5 if i % 2 == 0 else 1) // 8)
            x, y, w, h = BAND_AREA[name]
            shift = ((opened[0] - main[0]) // scale, (opened[1] - main[1]) // scale)
            times["count switched"].append(
                float(click(menu, item, scale, *area((x - shift[0], y - shift[1], w, h), scale))[0]))
            time.sleep(pause)
    if counts and name == "direnc":
        def at(point):
            subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0] * scale),
                            str(point[1] * scale), "click", "1"], check=True)
            time.sleep(pause)
        at(COLOUR_BUTTON)
        at(COLOUR_ENTRY)
        subprocess.run(["xdotool", "type", "4700"], check=True)
        at(COLOUR_CALCULATE)
        for i in range(clicks):
            ms, menu = click(window, COLOUR_POINT, scale, "window", "right")
            times["marking menu"].append(float(ms))
            time.sleep(pause)
            main, opened = geometry(window), geometry(menu)
            item = (opened[2] // scale // 2, COLOUR_ITEMS[i % 2])
            x, y, w, h = COLOUR_BANDS
            shift = ((opened[0] - main[0]) // scale, (opened[1] - main[1]) // scale)
            times["marking switched"].append(
                float(click(menu, item, scale, *area((x - shift[0], y - shift[1], w, h), scale))[0]))
            time.sleep(pause)
        for i in range(clicks):
            menu = popped(process, lambda: subprocess.run(
                ["xdotool", "mousemove", "--window", window, str(COLOUR_POINT[0] * scale),
                 str(COLOUR_POINT[1] * scale), "click", "3"], check=True))
            opened = geometry(menu)
            submenu = popped(process, lambda: subprocess.run(
                ["xdotool", "mousemove", "--window", menu, str(opened[2] // 2), str(TOLERANCE_ROW * scale),
                 "click", "1"], check=True))
            main, shown = geometry(window), geometry(submenu)
            x, y, w, h = COLOUR_BANDS
            shift = ((shown[0] - main[0]) // scale, (shown[1] - main[1]) // scale)
            item = (shown[2] // scale // 2, TOLERANCE_ITEMS[i % 2])
            times["tolerance switched"].append(
                float(click(submenu, item, scale, *area((x - shift[0], y - shift[1], w, h), scale))[0]))
            time.sleep(pause)
    return times


def popped(process, action):
    """The window that `action` shows: a menu popped up by the program."""
    def shown():
        return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                  capture_output=True, text=True).stdout.split())
    before = shown()
    action()
    for _ in range(100):
        new = shown() - before
        if new:
            time.sleep(0.15)
            return new.pop()
        time.sleep(0.02)
    sys.exit("waits.sh: no menu opened")


def geometry(window):
    values = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


for scale in (1, 2) if not os.environ.get("WAITS_COUNT_ONLY") else ():
    times = {name: {wait: [] for wait in WAITS + COUNT_WAITS + COLOUR_WAITS} for name in programs}
    # Per run, the median of each wait within the run: the rounds' ratios are taken from these.
    per_run = {name: {wait: [] for wait in WAITS + COUNT_WAITS + COLOUR_WAITS} for name in programs}
    for run in range(runs + 1):  # the first round warms the files and caches up and is not counted
        for name, path in programs.items():
            process, window = start(path, scale)
            time.sleep(1)
            got = session(name, scale, process, window, later, clicks, 0.15, counts=True)
            process.kill()
            process.wait()
            if run == 0:
                continue
            for wait in WAITS + COUNT_WAITS + COLOUR_WAITS:
                if got[wait]:
                    times[name][wait] += got[wait]
                    per_run[name][wait].append(statistics.median(got[wait]))
    print(f"Scale {scale}: {runs} runs of each, in turn, each with one first opening, {later} later "
          f"openings and {clicks} clicks of each kind")
    print(f"  {'wait, ms':18} {'direnc: median':>15} {'q1':>6} {'q3':>6}   {'floor: median':>14} "
          f"{'q1':>6} {'q3':>6}   {'ratio':>6} {'run by run':>10}")
    floor_of = dict(zip(COLOUR_WAITS, COUNT_WAITS + ["count switched"]))
    for wait in WAITS + COUNT_WAITS + COLOUR_WAITS:
        d, f = times["direnc"][wait], times["floor"][floor_of.get(wait, wait)]
        dq, fq = quartiles(d), quartiles(f)
        ratio = statistics.median(d) / statistics.median(f)
        rounds = statistics.median(
            a / b for a, b in zip(per_run["direnc"][wait], per_run["floor"][floor_of.get(wait, wait)]))
        print(f"  {wait:18} {statistics.median(d):15.2f} {dq[0]:6.2f} {dq[1]:6.2f}   "
              f"{statistics.median(f):14.2f} {fq[0]:6.2f} {fq[1]:6.2f}   {ratio:6.2f} {rounds:10.2f}")

if shutil.which("valgrind") is None:
    print("Instructions: valgrind is not installed, left out")
    sys.exit(0)
# Under callgrind each program cuts its count at every press (bench/waitcount.cpp): the count from
# one click to the next is that click's wait with the idle work after it. Four later openings and
# three clicks of each kind, of which the medians are taken, as the clock's are, so that what is drawn
# once and kept (the buttons' faces in each look) counts once; a last click on the ground of the main
# window ends the last count.
print("Instructions from each click to the next (callgrind), millions")
print(f"  {'':18} {'scale 1: direnc':>16} {'floor':>7} {'ratio':>6}   {'scale 2: direnc':>16} {'floor':>7} "
      f"{'ratio':>6}")
counted = {}
for scale in (1, 2):
    for name, path in programs.items():
        stem = f"{work}/callgrind.{name}.{scale}"
        process, window = start(path, scale, ("valgrind", "--tool=callgrind", f"--callgrind-out-file={stem}.%p"))
        time.sleep(20)
        counted_later, counted_clicks = 4, 3
        session(name, scale, process, window, counted_later, counted_clicks, 3)
        subprocess.run(["xdotool", "mousemove", "--window", window, str(300 * scale), str(210 * scale),
                        "click", "1"], check=True)
        time.sleep(3)
        process.terminate()
        process.wait()
        parts = {}
        for file in glob.glob(f"{stem}.{process.pid}.*"):
            with open(file) as f:
                for line in f:
                    if line.startswith(("summary:", "totals:")):
                        parts[int(file.rsplit(".", 1)[1])] = int(line.split()[1])
                        break
        counts = [parts[k] for k in sorted(parts)][1:]  # the first part is the start-up
        # In the order of the session: openings and closings in turn, then the clicks.
        openings = counts[0:2 * (1 + counted_later):2]
        rest = counts[2 * (1 + counted_later):2 * (1 + counted_later) + 2 * counted_clicks]
        if name == "direnc":
            band, swatch = rest[0::2], rest[1::2]
        else:
            band = swatch = rest
        counted[name, scale] = {"first opening": openings[0], "later openings": statistics.median(openings[1:]),
                                "band to picker": statistics.median(band),
                                "swatch to value": statistics.median(swatch)}
for wait in WAITS:
    cells = []
    for scale in (1, 2):
        d, f = counted["direnc", scale][wait], counted["floor", scale][wait]
        cells.append(f"{d / 1e6:16.2f} {f / 1e6:7.2f} {d / f:6.2f}")
    print(f"  {wait:18} {cells[0]}   {cells[1]}")
EOF
[ "${KEEP_COUNTS:-}" = "" ] || cp "$work"/callgrind.* "$KEEP_COUNTS"/
