#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each on a copy of its seed corpus from fuzz/corpus/: it replays every input of
# the corpus, then fuzzes for its share of SECONDS, the fuzzing time of all the targets together. The
# targets are the fuzz/fuzz_*.cpp files, and each must have its corpus. Fails on any crash, sanitizer
# report or broken property; the input that broke it is kept in build-fuzz/artifacts/<target>/.
# Installs nothing (the packages are in scripts/packages.sh). The test command runs it briefly; the
# long runs are scripts/fuzz-long.sh.
#
#   scripts/fuzz.sh [SECONDS]      (all targets together; default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build-fuzz # the fuzz preset's folder

targets=()
for source in fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
# Every target's share, a second at the least (libFuzzer reads 0 as no limit).
share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1

cmake --preset fuzz -DDIRENC_WERROR=ON
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"

failed=()
summary=()
for target in "${targets[@]}"; do
    # The fuzzer adds what it finds to its corpus folder: give it a fresh copy, never fuzz/corpus.
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    rm -rf "$corpus" "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    if ! compgen -G "fuzz/corpus/$target/*" >/dev/null; then
        failed+=("$target")
        summary+=("$target: FAILED, no seed corpus in fuzz/corpus/$target")
        continue
    fi
    cp fuzz/corpus/"$target"/* "$corpus"/
    log=$build/$target.log

    echo "== $target: its corpus, then ${share}s of fuzzing"
    status=0
    "$build/fuzz/$target" -max_total_time="$share" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
    seeds=$(sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' "$log" | head -1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" -ne 0 ] || grep -qE '^(broken:|==[0-9]+== ?ERROR|SUMMARY: )|runtime error:' "$log"; then
        failed+=("$target")
        summary+=("$target: FAILED after ${runs:-?} runs (exit $status)")
        # The property or sanitizer report, then the input that caused it.
        grep -E '^broken:|runtime error:' "$log" >&2 || true
        tail -n 60 "$log" >&2
        for input in "$artifacts"/*; do
            [ -f "$input" ] || continue
            echo "$target: input kept in $input, bytes:" >&2
            od -An -c "$input" | head -10 >&2
        done
    else
        summary+=("$target: ${seeds:-?} seeds replayed, ${runs:-?} runs in all, no failure")
    fi
done

echo "== Fuzzing summary (${share}s of fuzzing for each target)"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: ${#failed[@]} target(s) failed: ${failed[*]}" >&2
    exit 1
fi
