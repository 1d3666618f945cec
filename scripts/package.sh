#!/usr/bin/env bash
# Installs what is missing, builds the program in Release without the tests, and makes its Debian
# package in build/ (build/direnc_VERSION_ARCH.deb). Extra arguments go to the configure step
# (the test command adds -DDIRENC_WERROR=ON).
#
#   scripts/package.sh [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
cmake --preset release -DBUILD_TESTING=OFF "$@"
cmake --build --preset release -j"$(nproc)"
rm -f build/direnc_*.deb
(cd build && cpack -G DEB)
