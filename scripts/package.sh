#!/usr/bin/env bash
# Installs what is missing, builds the program in Release without the tests in a folder of its own,
# build-package/ (the package preset), and makes its Debian package there
# (build-package/direnc_VERSION_ARCH.deb). Extra arguments go to the configure step (the test
# command adds -DDIRENC_WERROR=ON).
#
#   scripts/package.sh [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
build=build-package # the package preset's folder
cmake --preset package "$@"
cmake --build --preset package -j"$(nproc)"
rm -f "$build"/direnc_*.deb
(cd "$build" && cpack -G DEB)
