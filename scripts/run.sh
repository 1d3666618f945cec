#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it; its arguments go to the
# program.
#
#   scripts/run.sh [ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}"
# A new build is made without the tests, whose packages this command does not install; a build the
# test command has made keeps its tests, so that neither command undoes the other's configuration.
testing=$(sed -n 's/^BUILD_TESTING:BOOL=//p' build/CMakeCache.txt 2>/dev/null || true)
cmake --preset release -DBUILD_TESTING="${testing:-OFF}"
cmake --build --preset release -j"$(nproc)"
exec build/direnc "$@"
