#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
bash scripts/check-format.sh
bash scripts/check-core.sh

# The package first, made by the package command as a user makes it, then the tests in the same build.
bash scripts/check-install.sh -DDIRENC_WERROR=ON
cmake --preset release -DBUILD_TESTING=ON -DDIRENC_WERROR=ON
cmake --build --preset release -j"$(nproc)"
ctest --preset release -j"$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh
