#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a while on a copy of its seed corpus from fuzz/corpus/. Fails on any
# crash, sanitizer report or broken property; the input that broke it is kept in
# build-fuzz/artifacts/<target>/. Installs nothing (the packages are in scripts/packages.sh).
#
#   scripts/fuzz.sh [SECONDS]      (per target; default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(fuzz_numbers fuzz_colours fuzz_bands fuzz_resistance fuzz_colournames fuzz_valuetexts fuzz_smdcodes fuzz_commandline)
build=build-fuzz # the fuzz preset's folder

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
    cp fuzz/corpus/"$target"/* "$corpus"/
    log=$build/$target.log

    echo "== $target for ${seconds}s"
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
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
        summary+=("$target: ${runs:-?} runs, no failure")
    fi
done

echo "== Fuzzing summary"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: ${#failed[@]} target(s) failed: ${failed[*]}" >&2
    exit 1
fi
