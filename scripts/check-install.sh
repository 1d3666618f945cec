#!/usr/bin/env bash
# Checks the build as a desktop program: installs it into a staging folder, compares the installed
# files with the list below, validates the desktop entry and the metainfo, then builds the Debian
# package and checks its files, its dependencies, its control fields and that the program carries
# no RPATH. Reports every problem it finds, then fails if there was any.
#
#   scripts/check-install.sh [BUILD-FOLDER]      (default: build; already built)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)

app_id=org.direnc.RenkKodu
icon_sizes=(16 32 48 64 128 256)
expected_files=(
    usr/bin/direnc
    "usr/share/applications/$app_id.desktop"
    usr/share/doc/direnc/copyright
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "usr/share/metainfo/$app_id.metainfo.xml"
)
for size in "${icon_sizes[@]}"; do
    expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The Qt libraries come from the linker's view of the program; the rest are named by the package.
expected_depends=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6
    fonts-liberation2 qt6-translations-l10n)
# The desktop entry must start the installed program and find the installed icon.
expected_desktop_lines=("Name=Direnç Renk Kodu" "Exec=direnc" "Icon=$app_id" "Terminal=false")
expected_fields=(Package=direnc Version=1.0.0 Section=electronics Architecture="$(dpkg --print-architecture)")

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

rm -rf "$work"
mkdir -p "$work"

echo "== Installing into $stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log"
(cd "$stage" && find . -type f -o -type l) | sed 's|^\./||' | check_file_list "the installed tree"
check_no_rpath "$stage/usr/bin/direnc"
check_icons "$stage"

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

echo "== Building the Debian package"
rm -f "$build"/direnc_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    problem "cpack could not build the package"
}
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

    dpkg-deb --extract "$package" "$unpacked"
    check_no_rpath "$unpacked/usr/bin/direnc"
    check_icons "$unpacked"
fi

if [ "$problems" -ne 0 ]; then
    echo "check-install: $problems problem(s)" >&2
    exit 1
fi
echo "check-install: the installed tree and the package are as expected"
