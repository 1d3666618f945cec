#!/usr/bin/env bash
# Start-up benchmark: how long a user waits from starting the program until its main window shows its
# first picture, and the program's peak resident memory, beside the same figures for two floors built
# with it: the empty floor, a Qt Widgets window of the main window's size (334 x 224), and the text
# floor, the same window with one caption in the program's caption face (bench/floor.cpp).
#
# Each run is a whole process on a private Xvfb server with a session bus running, as on a desktop.
# The stopwatch (bench/paintwatch.cpp) starts the process and stops when the X server reports the
# first damage inside the mapped window; the program (support/direnc_firstpaint.cpp, the very start-up of
# `direnc`) and the floors end themselves right after that paint. The three are run in turn, run by
# run. Prints medians and spreads, the ratios of the program to both floors (of the medians, and the
# median of the ratios within each round), and, when valgrind is installed, the instructions that
# each runs on its main thread up to the first paint (callgrind), which show changes too small for
# the clock. Then the program and the text floor run again, in turn, each ended a second after its
# first paint (`direnc_settled`, `startup_floor_text_settled`), for their peak resident memory once the
# idle work that follows the first paint is done: the program draws its code table ahead then.
#
#   bench/startup.sh [RUNS [NAME=PROGRAM ...]]   (default 40 runs of each, after two warm-up runs of each)
#
# Each NAME=PROGRAM is one more program run in turn with the three, for a comparison: a benchmark
# entry built from another tree or with other options (its support/direnc_firstpaint).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
shift $(($# > 0 ? 1 : 0))
build=${DIRENC_BENCH_BUILD:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in Xvfb dbus-run-session python3; do
    command -v "$tool" >/dev/null || { echo "startup.sh: needs $tool (Debian: xvfb, dbus, python3)" >&2; exit 1; }
done

# The bench preset (Release, as shipped); DIRENC_BENCH_BUILD and DIRENC_BENCH_CMAKE_ARGS build elsewhere
# and otherwise, for a comparison.
cmake --preset bench -B "$build" ${DIRENC_BENCH_CMAKE_ARGS:-} >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target direnc_firstpaint startup_floor_empty startup_floor_text paintwatch \
    direnc_settled startup_floor_text_settled \
    >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
echo "Display: a private Xvfb, 1280x1024x24, 96 dpi, no window manager, a session bus running"

# The bus daemon's complaint that it may not raise its file limit is left out.
bash tests/private_x_server.sh --screen 1280x1024x24 --dpi 96 \
    dbus-run-session -- python3 - "$runs" "$build" "$work" "$@" <<'EOF' 2> >(grep -v 'Failed to set fd limit' >&2)
import glob
import os
import shutil
import statistics
import subprocess
import sys

runs, build, work = int(sys.argv[1]), sys.argv[2], sys.argv[3]
watch = f"{build}/bench/paintwatch"
programs = {
    "direnc": f"{build}/support/direnc_firstpaint",
    "text floor": f"{build}/bench/startup_floor_text",
    "empty floor": f"{build}/bench/startup_floor_empty",
}
for extra in sys.argv[4:]:
    name, path = extra.split("=", 1)
    programs[name] = path


def once(path):
    """Milliseconds from exec to the first paint, and the peak resident set in KiB."""
    run = subprocess.run([watch, path], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{path}: {run.stderr.strip()}")
    out = run.stdout.split()
    return float(out[0]), int(out[1])


for _ in range(2):
    for path in programs.values():
        once(path)  # warm-up: the program files, the font caches and the X server's pixmaps
times = {name: [] for name in programs}
sizes = {name: [] for name in programs}
for _ in range(runs):
    for name, path in programs.items():
        ms, kib = once(path)
        times[name].append(ms)
        sizes[name].append(kib)


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


print(f"Runs: {runs} of each, in turn, after two warm-up runs of each")
print(f"{'':12} {'exec to first paint, ms':^37}   {'peak resident, KiB':^30}")
print(f"{'':12} {'median':>7} {'q1':>7} {'q3':>7} {'min':>7} {'max':>7}   "
      f"{'median':>8} {'min':>6} {'max':>6} {'q3-q1':>6}")
for name in programs:
    t, s = times[name], sizes[name]
    q1, q3 = quartiles(t)
    s1, s3 = quartiles(s)
    print(f"{name:12} {statistics.median(t):7.1f} {q1:7.1f} {q3:7.1f} {min(t):7.1f} {max(t):7.1f}   "
          f"{statistics.median(s):8.0f} {min(s):6} {max(s):6} {s3 - s1:6.0f}")
# The ratio of the medians, and the median of the ratios within each round: neighbours in time share
# the machine's load of the moment, so the second moves less when the machine is busy.
floors = ("text floor", "empty floor")
compared = [name for name in programs if name not in floors]
print(f"{'ratios':33} {'time':>6} {'memory':>8}   {'run by run: time':>16} {'memory':>8}")
for name in compared:
    for floor in floors:
        rt = statistics.median(times[name]) / statistics.median(times[floor])
        rm = statistics.median(sizes[name]) / statistics.median(sizes[floor])
        pt = statistics.median(d / f for d, f in zip(times[name], times[floor]))
        pm = statistics.median(d / f for d, f in zip(sizes[name], sizes[floor]))
        print(f"  {name + ' / ' + floor:31} {rt:6.2f} {rm:8.2f}   {pt:16.2f} {pm:8.2f}")
for name in compared[1:]:
    # Within each round, against the program: what the other build gains or loses, in ms.
    gain = statistics.median(d - o for d, o in zip(times["direnc"], times[name]))
    print(f"  {name}: {gain:+.1f} ms a run against direnc (median of the rounds' differences)")

# The peak with the idle work after the first paint: each ends a second after it.
settled = {
    "direnc": f"{build}/bench/direnc_settled",
    "text floor": f"{build}/bench/startup_floor_text_settled",
}
peaks = {name: [] for name in settled}
for _ in range(runs):
    for name, path in settled.items():
        peaks[name].append(once(path)[1])
d, f = peaks["direnc"], peaks["text floor"]
print(f"Peak resident a second after the first paint, KiB, {runs} runs of each, in turn:")
for name, s in peaks.items():
    s1, s3 = quartiles(s)
    print(f"  {name:12} median {statistics.median(s):6.0f} (q1 {s1:.0f}, q3 {s3:.0f}, min {min(s)}, max {max(s)})")
print(f"  direnc / text floor: {statistics.median(d) / statistics.median(f):.3f} "
      f"(run by run {statistics.median(a / b for a, b in zip(d, f)):.3f})")

if shutil.which("valgrind") is None:
    print("Instructions: valgrind is not installed, left out")
    sys.exit(0)
print("Instructions up to the first paint (callgrind), millions")
print(f"{'':12} {'main thread':>12} {'all threads':>12}")
counts = {}
for name, path in programs.items():
    stem = f"{work}/callgrind.{name.replace(' ', '_')}"
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                    f"--callgrind-out-file={stem}.%p", path],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    per_thread = {}
    for file in glob.glob(f"{stem}.*"):
        with open(file) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    per_thread[file] = int(line.split()[1])
                    break
    main = next(v for k, v in per_thread.items() if k.endswith("-01"))
    counts[name] = main
    print(f"{name:12} {main / 1e6:12.1f} {sum(per_thread.values()) / 1e6:12.1f}")
for name in compared:
    for floor in floors:
        print(f"  {name + ' / ' + floor:31} {counts[name] / counts[floor]:6.2f} (main thread)")
EOF
