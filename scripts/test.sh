#!/usr/bin/env bash
# Installs what is missing, generates the Turkish locale the tests read numbers in, builds everything
# and runs every test, with compiler warnings as errors. Ends with one line that counts the tests
# passed, failed and skipped in its two test runs (the release build and the sanitizer build). Here
# every tool a test needs is installed, so a test that skips for want of one fails (the tests see
# DIRENC_TEST_COMMAND=1), and the command fails when any test was skipped all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
make_turkish_locale
export DIRENC_TEST_COMMAND=1

bash scripts/check-format.sh
bash scripts/check-core.sh

# The package first, made by the package command as a user makes it, then the tests in the same build.
bash scripts/check-install.sh -DDIRENC_WERROR=ON
cmake --preset release -DBUILD_TESTING=ON -DDIRENC_WERROR=ON
cmake --build --preset release -j"$(nproc)"

# CTest writes each run's results here (relative to its build folder); the count at the end reads them.
results=(build/ctest-results.xml build-asan/ctest-results.xml)
rm -f "${results[@]}"
count_tests() {
    local status=$? passed=0 failed=0 skipped=0 file tests failures skips
    trap - EXIT
    for file in "${results[@]}"; do
        [ -f "$file" ] || continue
        tests=$(sed -n 's/^[[:space:]]*tests="\([0-9]*\)"$/\1/p' "$file" | head -1)
        failures=$(sed -n 's/^[[:space:]]*failures="\([0-9]*\)"$/\1/p' "$file" | head -1)
        skips=$(sed -n 's/^[[:space:]]*skipped="\([0-9]*\)"$/\1/p' "$file" | head -1)
        passed=$((passed + tests - failures - skips))
        failed=$((failed + failures))
        skipped=$((skipped + skips))
    done
    if [ "$skipped" -ne 0 ]; then
        echo "test: $skipped test(s) did not run, though the test command provides everything they need:" >&2
        grep -ho 'testcase name="[^"]*"[^>]*status="notrun"' "${results[@]}" 2>/dev/null |
            sed 's/^testcase name="\([^"]*\)".*/  \1/' >&2
        [ "$status" -ne 0 ] || status=1
    fi
    echo "Tests: $passed passed, $failed failed, $skipped skipped"
    exit "$status"
}
trap count_tests EXIT
ctest --preset release -j"$(nproc)" --output-junit ctest-results.xml
bash scripts/sanitize.sh --output-junit ctest-results.xml
# The fuzz targets briefly: every corpus replayed, then 30 seconds of fuzzing in all. The long runs are
# scripts/fuzz-long.sh, which CI runs.
bash scripts/fuzz.sh 30
