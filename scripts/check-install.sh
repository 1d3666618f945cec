#!/usr/bin/env bash
# Checks the program as a desktop program and a Debian package: makes the package with the package
# command (scripts/package.sh, which builds in build-package/), installs the build into a staging folder and
# compares the installed files with the list below, validates the desktop entry and the metainfo,
# checks the manual page against the program's --help, then checks the package's files, dependencies
# and control fields, runs lintian on it, and checks that its program is hardened, stripped, carries
# no RPATH and answers --version with no display; the same for the command-line companion
# direnc-kod, which also answers a question and completes its words from its bash completion. Reports every problem it finds, then fails if
# there was any. Arguments go to the package command's configure step.
#
#   scripts/check-install.sh [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh "$@"
build=$(pwd)/build-package # the package command's folder

# The application id, the name and the version, as the build states them.
appinfo() {
    sed -n "s/^#define $1 \"\(.*\)\"\$/\1/p" "$build/generated/appinfo.h"
}
app_id=$(appinfo DIRENC_APP_ID)
app_name=$(appinfo DIRENC_APP_NAME)
version=$(appinfo DIRENC_VERSION)
# The sizes of the PNG icons, as the build states them (assets/CMakeLists.txt).
read -r -a icon_sizes <"$build/generated/icon-sizes"
expected_files=(
    usr/bin/direnc
    usr/bin/direnc-kod
    usr/share/bash-completion/completions/direnc-kod
    "usr/share/applications/$app_id.desktop"
    usr/share/doc/direnc/changelog.gz
    usr/share/doc/direnc/copyright
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/direnc.1.gz
    usr/share/man/man1/direnc-kod.1.gz
    usr/share/lintian/overrides/direnc
    "usr/share/metainfo/$app_id.metainfo.xml"
)
for size in "${icon_sizes[@]}"; do
    expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The Qt libraries come from the linker's view of the program; the rest are named by the package.
expected_depends=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6
    fonts-liberation2 qt6-translations-l10n)
# The desktop entry must start the installed program and find the installed icon.
expected_desktop_lines=("Name=$app_name" "Exec=direnc" "Icon=$app_id" "Terminal=false")
expected_fields=(Package=direnc Version="$version" Section=electronics Architecture="$(dpkg --print-architecture)")

work=$build/check-install
stage=$work/stage
unpacked=$work/deb
problems=0
problem() {
    echo "check-install: $*" >&2
    problems=$((problems + 1))
}

# Compares a list of paths on stdin with the expected files; `what` names the list in the report.
check_file_list() {
    local what=$1 difference
    if ! difference=$(diff <(printf '%s\n' "${expected_files[@]}" | sort) <(sort)); then
        problem "$what differs from the expected files (< expected only, > $what only):"
        echo "$difference" >&2
    fi
}

check_no_rpath() {
    local program=$1 dynamic
    dynamic=$(readelf -d "$program")
    if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
        problem "$program carries a run path: $(grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic")"
    fi
}

check_icons() {
    local root=$1 size png description
    for size in "${icon_sizes[@]}"; do
        png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        [ -f "$png" ] || continue
        description=$(file -b "$png")
        [[ $description == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
            problem "$png is not a $size by $size PNG with transparency: $description"
    done
}

# Compressed as Debian wants it: gzip -9 with no file name or time stamp inside.
check_gzip() {
    local file=$1 description
    [ -f "$file" ] || return 0
    description=$(file -b "$file")
    [[ $description == "gzip compressed data, max compression, from Unix, original size"* ]] ||
        problem "$file is not compressed with gzip -9n: $description"
}

# The manual page of `program` names exactly the options that its --help lists.
check_manual_page() {
    local root=$1 program=$2 page=$1/usr/share/man/man1/$2.1.gz from_help from_page
    [ -f "$page" ] || return 0
    check_gzip "$page"
    from_help=$(env -i "$root/usr/bin/$program" --help | grep -oE '^ +-[^ ].*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
    from_page=$(zcat "$page" | sed -n '/^\.SH OPTIONS/,/^\.SH /p' | grep -E '^\.B' | sed 's/\\-/-/g' |
        grep -oE -- '--?[a-z][a-z-]*' | sort -u)
    [ -n "$from_help" ] || problem "$program --help lists no options"
    [ "$from_help" = "$from_page" ] ||
        problem "the manual page of $program has options ($(xargs <<<"$from_page")) are not those of --help ($(xargs <<<"$from_help"))"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null | grep . >&2 &&
        problem "man reports problems in the manual page of $program"
    return 0
}

# The Debian changelog is for this version.
check_changelog() {
    local changelog=$1/usr/share/doc/direnc/changelog.gz logged
    [ -f "$changelog" ] || return 0
    check_gzip "$changelog"
    zcat "$changelog" >"$work/changelog"
    logged=$(dpkg-parsechangelog -l "$work/changelog" --show-field Version) || problem "dpkg-parsechangelog cannot read the changelog"
    [ "$logged" = "$version" ] || problem "the changelog's latest version is '$logged', not '$version'"
}

check_release() {
    local metainfo=$1/usr/share/metainfo/$app_id.metainfo.xml
    grep -q "<release version=\"$version\"" "$metainfo" || problem "$app_id.metainfo.xml has no release $version"
}

# As Debian builds programs: position-independent, relocations read-only and bound at start, the
# stack protector in use; stripped of symbols and compiler notes. (Whether the C library calls that
# can be fortified are, lintian checks.)
check_hardened() {
    local program=$1 headers sections symbols
    headers=$(readelf -h -l -d "$program")
    sections=$(readelf -S -W "$program")
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q 'Type: *DYN' <<<"$headers" || problem "$program is not position-independent"
    grep -q 'GNU_RELRO' <<<"$headers" || problem "$program has no read-only relocations"
    grep -qE '\(FLAGS(_1)?\).*NOW' <<<"$headers" || problem "$program does not bind its symbols at start"
    grep -q '__stack_chk_fail' <<<"$symbols" || problem "$program is built without the stack protector"
    grep -qE ' \.(symtab|comment|note) ' <<<"$sections" && problem "$program is not stripped: $(grep -oE ' \.(symtab|comment|note) ' <<<"$sections" | xargs)"
    return 0
}

# On a text console: no display at all.
check_version_answer() {
    local program=$1 expected=$2 answer
    answer=$(env -i "$program" --version 2>&1) || problem "$program --version failed: $answer"
    [ "$answer" = "$expected" ] || problem "$program --version answers '$answer', not '$expected'"
}

# The companion answers as its manual page says, refuses with status 1, and its bash completion
# completes its commands and the colour names of the first to the sixth band, and none after.
check_companion() {
    local root=$1 program=$1/usr/bin/direnc-kod answer status=0 words
    answer=$(env -i "$program" deger sarı mor kırmızı altın 2>&1 | head -1) || true
    [ "$answer" = "4.7 KOhm +/- %5" ] || problem "direnc-kod deger sarı mor kırmızı altın answers '$answer'"
    env -i "$program" smd 01G >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ] || problem "direnc-kod smd 01G ends with status $status, not 1"
    # One line per completed word, what the completion offers for the last word of the line.
    words=$(bash -c 'source "$1"; shift
        complete_last() { COMPREPLY=(); COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _direnc_kod; echo "${COMPREPLY[*]}"; }
        complete_last direnc-kod s
        complete_last direnc-kod deger ka
        complete_last direnc-kod deger sari mor siyah kirmizi kahverengi kahverengi ka
        complete_last direnc-kod deger sari mor siyah kirmizi kahverengi ka' _ \
        "$root/usr/share/bash-completion/completions/direnc-kod" 2>&1) || true
    [ "$words" = $'smd seri\nkahverengi\n\nkahverengi' ] ||
        problem "direnc-kod's bash completion completes '$(xargs <<<"$words")'"
}

rm -rf "$work"
mkdir -p "$work"

echo "== Installing into $stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log"
(cd "$stage" && find . -type f -o -type l) | sed 's|^\./||' | check_file_list "the installed tree"
check_no_rpath "$stage/usr/bin/direnc"
check_no_rpath "$stage/usr/bin/direnc-kod"
check_icons "$stage"
check_manual_page "$stage" direnc
check_manual_page "$stage" direnc-kod
check_changelog "$stage"
check_release "$stage"

echo "== Validating the desktop entry and the metainfo"
desktop_entry=$stage/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop_entry" || problem "desktop-file-validate found problems in $app_id.desktop"
for line in "${expected_desktop_lines[@]}"; do
    grep -qxF -- "$line" "$desktop_entry" || problem "$app_id.desktop has no line $line"
done
appstreamcli validate --no-net --strict "$stage/usr/share/metainfo/$app_id.metainfo.xml" ||
    problem "appstreamcli found problems in $app_id.metainfo.xml"
# The tree as a whole: the metainfo's launchable must name an installed desktop entry.
appstreamcli validate-tree --no-net --strict "$stage" || problem "appstreamcli found problems in the installed tree"

packages=("$build"/direnc_*.deb)
if [ ! -f "${packages[0]}" ]; then
    problem "no direnc_*.deb in $build"
else
    package=${packages[0]}
    echo "== Checking $(basename "$package")"
    dpkg-deb --contents "$package" >"$work/contents.txt"
    cat "$work/contents.txt"
    awk '$1 !~ /^d/ { print $6 }' "$work/contents.txt" | sed 's|^\./||' | check_file_list "the package"
    if awk '$2 != "root/root"' "$work/contents.txt" | grep -q .; then
        problem "the package holds files not owned by root"
    fi

    dpkg-deb --field "$package" >"$work/control.txt"
    cat "$work/control.txt"
    for field in "${expected_fields[@]}"; do
        value=$(dpkg-deb --field "$package" "${field%%=*}")
        [ "$value" = "${field#*=}" ] || problem "${field%%=*} is '$value', not '${field#*=}'"
    done
    for field in Maintainer Description; do
        [ -n "$(dpkg-deb --field "$package" "$field")" ] || problem "the package has no $field"
    done
    depends=$(dpkg-deb --field "$package" Depends | tr ',|' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//')
    for dependency in "${expected_depends[@]}"; do
        grep -qx -- "$dependency" <<<"$depends" || problem "the package does not depend on $dependency"
    done
    twice=$(sort <<<"$depends" | uniq -d | xargs)
    [ -z "$twice" ] || problem "the package names these dependencies more than once: $twice"

    dpkg-deb --extract "$package" "$unpacked"
    check_icons "$unpacked"
    for program in direnc direnc-kod; do
        check_no_rpath "$unpacked/usr/bin/$program"
        check_hardened "$unpacked/usr/bin/$program"
    done
    check_version_answer "$unpacked/usr/bin/direnc" "$app_name $version"
    check_version_answer "$unpacked/usr/bin/direnc-kod" "direnc-kod $version"
    check_companion "$unpacked"

    echo "== lintian $(basename "$package")"
    # lintian leaves a database file of its own in the temporary folder; it goes to the build's.
    mkdir -p "$work/lintian-tmp"
    TMPDIR=$work/lintian-tmp lintian --fail-on error,warning --display-info "$package" ||
        problem "lintian reports errors or warnings"
fi

if [ "$problems" -ne 0 ]; then
    echo "check-install: $problems problem(s)" >&2
    exit 1
fi
echo "check-install: the installed tree and the package are as expected"
