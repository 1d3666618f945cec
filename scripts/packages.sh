# Debian packages the build needs, and a function that installs the missing ones. Sourced by
# run.sh, package.sh and test.sh.

# To build and run the program.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-svg-dev libqt6svg6 fonts-liberation2 qt6-translations-l10n)

# To make the Debian package as well: cpack's Debian generator needs `file`, and dpkg-dev brings
# dpkg-shlibdeps (the package's library dependencies) and dpkg-buildflags (Debian's hardening flags).
PACKAGE_PACKAGES=(dpkg-dev file)

# To build and run every test as well. lintian checks the package, and man-db's man its manual
# page; xvfb, x11-utils (xprop, xwininfo), xdotool and imagemagick (import) let a test run the
# program on a private X server and read its windows and their pixels back. clang and
# libclang-rt-14-dev bring libFuzzer and clang's sanitizer runtimes (scripts/fuzz.sh); llvm brings
# llvm-symbolizer, which names the functions in their reports. The checks through the accessibility
# bus (tests/atspi) run the program with a private session bus and the accessibility bus
# (dbus-daemon, at-spi2-core) and walk its tree with pyatspi; qt6-qpa-plugins holds the toolkit's X
# platform. pkgconf and libxcb-damage0-dev build the start-up benchmark's stopwatch.
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev locales clang-format
    desktop-file-utils appstream lintian man-db xvfb x11-utils xdotool imagemagick
    clang libclang-rt-14-dev llvm
    dbus-daemon at-spi2-core python3-pyatspi qt6-qpa-plugins
    pkgconf libxcb-damage0-dev)

# Installs those of the given packages that are not installed yet; does nothing, and needs no
# network, when all of them are there. Uses sudo unless it already runs as root.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
