# Debian packages the build needs, and a function that installs the missing ones. Sourced by
# run.sh, package.sh, test.sh and fuzz-long.sh.

# To build and run the program. libfontconfig-dev is for the font warm-up at start;
# libxkbcommon-dev is looked for by the toolkit's own CMake configuration, which says "Could NOT find
# XKB" without it; libx11-dev and libxcb1-dev are for the start-up's look at the X display's visuals;
# qt6-qpa-plugins holds the toolkit's X platform, without which no window opens.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-svg-dev libqt6svg6 libfontconfig-dev libxkbcommon-dev
    libx11-dev libxcb1-dev qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n)

# To make the Debian package as well: cpack's Debian generator needs `file`, and dpkg-dev brings
# dpkg-shlibdeps (the package's library dependencies) and dpkg-buildflags (Debian's hardening flags).
PACKAGE_PACKAGES=(dpkg-dev file)

# To build and run the fuzz targets (scripts/fuzz.sh), which need no toolkit: clang (with the C++
# standard library's headers) and libclang-rt-14-dev bring libFuzzer and clang's sanitizer runtimes,
# llvm brings llvm-symbolizer, which names the functions in their reports.
FUZZ_PACKAGES=(make cmake clang libclang-rt-14-dev llvm)

# To build and run every test as well. lintian checks the package, and man-db's man its manual
# page; xvfb, x11-utils (xprop, xwininfo), xdotool and imagemagick (import) let a test run the
# program on a private X server and read its windows and their pixels back; the fuzz targets run
# briefly (FUZZ_PACKAGES). The checks through the accessibility
# bus (tests/atspi) run the program with a private session bus and the accessibility bus
# (dbus-daemon, at-spi2-core) and walk its tree with pyatspi. pkgconf and libxcb-damage0-dev build the
# benchmarks' stopwatches, and libxcb-xtest0-dev the clicks that the waits' stopwatch sends.
# openbox and xfwm4 are two small window managers under which a test reads back where the windows
# stand with their frames and what the message box's title bar shows (tests/window_manager.sh).
# xclip reads back what the program put on the X clipboard (tests/program/test_clipboard.sh).
# poppler-utils (pdfinfo, pdftotext) reads back the pages and texts of the chart's PDF.
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev locales clang-format
    desktop-file-utils appstream lintian man-db xvfb x11-utils xdotool imagemagick
    "${FUZZ_PACKAGES[@]}"
    dbus-daemon at-spi2-core python3-pyatspi
    pkgconf libxcb-damage0-dev libxcb-xtest0-dev openbox xfwm4 xclip poppler-utils)

# Installs those of the given packages that are not installed yet; does nothing, and needs no
# network, when all of them are there. Uses sudo unless it already runs as root. apt's own output goes
# to a log in the system's temporary folder, shown in full when an install fails.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=() log started=$SECONDS
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    log=$(mktemp "${TMPDIR:-/tmp}/direnc-apt.XXXXXX.log")
    echo "Installing ${#missing[@]} Debian packages and what they need (apt's output: $log): ${missing[*]}"
    if ! { "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; apt's output is above and in $log" >&2
        return 1
    fi
    local sizes
    sizes=$(sed -n 's/^Need to get \([0-9.,]* [kMG]*B\).*/\1 to download/p; s/^After this operation, \([^ ]* [^ ]*\) of additional disk space.*/\1 on disk/p' "$log" |
        paste -sd, - | sed 's/,/, /')
    echo "Installed in $((SECONDS - started)) s: $(grep -c '^Setting up ' "$log") packages set up${sizes:+ ($sizes)}"
    rm -f "$log"
}

# Generates tr_TR.UTF-8, the locale whose decimal comma the tests read and write numbers under, unless
# the system has it; once, before any test starts. Uses sudo unless it already runs as root.
make_turkish_locale() {
    locale -a 2>/dev/null | grep -qx 'tr_TR\.utf8' && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Generating the locale tr_TR.UTF-8"
    "${sudo[@]}" localedef -i tr_TR -c -f UTF-8 -A /usr/share/locale/locale.alias tr_TR.UTF-8
}
