#!/usr/bin/env bash
# Builds everything, the windows and their tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there. Any memory error,
# leak or undefined behaviour aborts the test that caused it. Installs nothing (the packages are in
# scripts/packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DDIRENC_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
