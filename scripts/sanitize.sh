#!/usr/bin/env bash
# Builds everything, the windows and their tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there (arguments go to
# ctest). Any memory error, leak or undefined behaviour aborts the test that caused it. Installs
# nothing (the packages are in scripts/packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan -DDIRENC_WERROR=ON
cmake --build --preset asan -j"$(nproc)"

# No session bus for a check that starts the program without a private one (the checks on an X server
# start a private bus of their own): none is autolaunched, whose child, forked while the sanitizer
# holds a lock, could hang the start.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset asan -j"$(nproc)" "$@"
