#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}"
cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release -j"$(nproc)"
exec build/direnc
