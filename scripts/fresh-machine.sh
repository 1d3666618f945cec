#!/usr/bin/env bash
# Runs the README's two set-up commands as a newcomer would, on a fresh Debian 12: a base tree made
# with debootstrap (minbase, plus what a new machine of this kind ships: the compiler, cmake, git and
# sudo), copied afresh for each run, with a normal user who may use sudo and a clean clone of this
# checkout's committed HEAD in that user's home, whoever owns the checkout. In that tree it runs the
# run command alone on a private X server until the main window is mapped, then ends the program;
# then the test command. Prints each stage's wall time and fails when either command fails.
#
# The base tree and the downloaded packages are kept between runs in the cache folder
# (DIRENC_FRESH_CACHE, /var/cache/direnc-fresh by default), outside the checkout: a package file in
# that cache is installed only when a command asks for it by name, so the cache saves downloads
# without hiding a missing install step. Needs root and the Debian mirror; exits 75, saying why in
# one line, where a fresh tree cannot be made, so that .ci/run can fall back to running the test
# command directly. The last line it prints is the test command's count of tests.
#
#   scripts/fresh-machine.sh
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

suite=bookworm
mirror=http://deb.debian.org/debian
base_packages=g++,cmake,git,sudo
cache=${DIRENC_FRESH_CACHE:-/var/cache/direnc-fresh}
base=$cache/$suite-base
archives=$cache/archives
user=newcomer

cannot() {
    echo "fresh-machine: no fresh Debian 12 tree can be made here: $*"
    exit 75
}

# Wall time of a stage, in minutes and seconds.
elapsed() {
    local seconds=$(($(date +%s) - $1))
    printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
}

[ "$(id -u)" -eq 0 ] || cannot "it needs root (chroot, mounts)"
# The host's own tools for making the tree and for the X server the run command shows its window on.
host_missing=()
for tool in debootstrap:debootstrap Xvfb:xvfb xwininfo:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || host_missing+=("${tool#*:}")
done
if [ ${#host_missing[@]} -ne 0 ]; then
    echo "fresh-machine: installing on the host: ${host_missing[*]}"
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${host_missing[@]}"; } >/tmp/direnc-fresh-host-apt.log 2>&1 ||
        cannot "the host cannot install ${host_missing[*]} (log: /tmp/direnc-fresh-host-apt.log)"
fi

mirror_host=${mirror#http://}
mirror_host=${mirror_host%%/*}
timeout 20 bash -c "exec 3<>/dev/tcp/$mirror_host/80" 2>/dev/null || cannot "no network to the Debian mirror $mirror_host"

started=$(date +%s)
mkdir -p "$cache" "$archives/partial"
if [ ! -f "$base/.complete" ]; then
    echo "== Making the base tree in $base (debootstrap $suite, minbase, $base_packages)"
    rm -rf "$base"
    debootstrap --variant=minbase --include="$base_packages" "$suite" "$base" "$mirror" \
        >"$cache/debootstrap.log" 2>&1 || {
        tail -5 "$cache/debootstrap.log"
        rm -rf "$base"
        cannot "debootstrap failed (log: $cache/debootstrap.log; no network to the mirror?)"
    }
    # A Debian 12 machine reads the suite, its updates and its security updates.
    rm -f "$base/etc/apt/sources.list"
    cat >"$base/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    # Keep the packages apt downloads: they land in the shared cache folder (mounted below).
    echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$base/etc/apt/apt.conf.d/10keep-downloads"
    rm -f "$base/etc/apt/apt.conf.d/docker-clean"
    touch "$base/.complete"
    echo "   base tree made in $(elapsed "$started")"
fi

# Clones the checkout SOURCE into DEST. git refuses to read a repository that another user owns
# ("dubious ownership"), and this script runs as root: the checkout it is given, whoever owns it, is
# the one to clone, so for this clone alone (with a git configuration of its own, which its reading of
# the source inherits) every repository counts as safe.
clone_checkout() { # SOURCE DEST
    printf '[safe]\n\tdirectory = *\n' >"$cache/clone.gitconfig"
    GIT_CONFIG_GLOBAL=$cache/clone.gitconfig git clone --quiet --no-hardlinks "$1" "$2"
}

# A fresh copy of the base tree for this run, with the newcomer and the clean clone.
run_started=$(date +%s)
tree=$(mktemp -d "$cache/run.XXXXXX")
xvfb_pid=
cleanup() {
    # Whatever still runs inside the tree ends with it.
    local link pid
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$tree" ] || continue
        pid=${link#/proc/}
        kill -9 "${pid%/root}" 2>/dev/null || true
    done
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    for mount in dev/pts dev/shm dev proc sys var/cache/apt/archives; do
        umount -l "$tree/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$tree"
}
trap cleanup EXIT
cp -a "$base/." "$tree/"
rm -f "$tree/.complete"
cp /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true
# The mirror's settings of this host (validity of old lists, proxies), as a new machine here has them.
for setting in /etc/apt/apt.conf.d/99*; do
    [ -f "$setting" ] && cp "$setting" "$tree/etc/apt/apt.conf.d/"
done
echo "direnc-fresh" >"$tree/etc/hostname"
echo "127.0.1.1 direnc-fresh $(hostname)" >>"$tree/etc/hosts"
chroot "$tree" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$tree/etc/sudoers.d/$user"
chmod 0440 "$tree/etc/sudoers.d/$user"
# The runtime folder a graphical session gives its user.
uid=$(chroot "$tree" id -u "$user")
install -d -m 0700 -o "$(stat -c %u "$tree/home/$user")" "$tree/run/user/$uid"
# The X servers' socket folder, which a booted Debian has from the start (systemd-tmpfiles makes it).
install -d -m 1777 "$tree/tmp/.X11-unix"
clone_checkout "$checkout" "$tree/home/$user/direnc"
chroot "$tree" chown -R "$user:$user" "/home/$user/direnc"

mount -t proc proc "$tree/proc"
mount --rbind /sys "$tree/sys"
mount --make-rslave "$tree/sys"
mount -t tmpfs -o mode=755 dev "$tree/dev"
cp -a /dev/null /dev/zero /dev/full /dev/random /dev/urandom /dev/tty "$tree/dev/"
mkdir -p "$tree/dev/pts" "$tree/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$tree/dev/pts"
ln -s pts/ptmx "$tree/dev/ptmx"
ln -s /proc/self/fd "$tree/dev/fd"
for stream in stdin:0 stdout:1 stderr:2; do
    ln -s "/proc/self/fd/${stream#*:}" "$tree/dev/${stream%%:*}"
done
mount -t tmpfs -o mode=1777 shm "$tree/dev/shm"
mount --bind "$archives" "$tree/var/cache/apt/archives"
echo "   fresh tree ready in $(elapsed "$run_started"): $tree"

# Runs a command in the tree as the newcomer, with a plain login environment.
run_in_tree() {
    chroot "$tree" /usr/sbin/runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" \
        LOGNAME="$user" SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
}

# The run command needs a graphical session: an X server of the host's, which the tree reaches
# through the abstract socket that Xvfb listens on beside its socket file.
mkfifo "$tree/tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tree/tmp/display" >"$cache/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
read -r -t 60 display <"$tree/tmp/display" || true
[ -n "$display" ] || { cat "$cache/xvfb.log"; echo "fresh-machine: the X server did not start" >&2; exit 1; }

echo "== The run command: bash scripts/run.sh, until the main window is mapped"
stage=$(date +%s)
log=$tree/home/$user/run.log
run_in_tree DISPLAY=":$display" XDG_RUNTIME_DIR="/run/user/$uid" bash -c 'cd ~/direnc && exec bash scripts/run.sh' >"$log" 2>&1 &
run_pid=$!
mapped=
while kill -0 "$run_pid" 2>/dev/null; do
    if DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | grep -q '"DiRENCiN DEGERiNi VE RENGiNi BUL."'; then
        id=$(DISPLAY=":$display" xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "DiRENCiN DEGERiNi VE RENGiNi BUL.".*/\1/p' | head -1)
        if DISPLAY=":$display" xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            mapped=yes
            break
        fi
    fi
    [ $(($(date +%s) - stage)) -lt 1800 ] || break
    sleep 1
done
cat "$log"
if [ -z "$mapped" ]; then
    echo "fresh-machine: the run command did not map the main window (after $(elapsed "$stage"))" >&2
    exit 1
fi
echo "   the main window is mapped after $(elapsed "$stage"); ending the program"
for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$tree" ] || continue
    pid=${link#/proc/}
    pid=${pid%/root}
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = direnc ] && kill -TERM "$pid" 2>/dev/null
done
status=0
wait "$run_pid" || status=$?
run_time=$(elapsed "$stage")

echo "== The test command: bash scripts/test.sh"
stage=$(date +%s)
status=0
test_log=$tree/home/$user/test.log
# The tests leave nothing behind outside the checkout: what is new in /tmp afterwards is a fault.
ls -A "$tree/tmp" >"$cache/tmp-before"
run_in_tree bash -c 'cd ~/direnc && exec bash scripts/test.sh' 2>&1 | tee "$test_log" || status=${PIPESTATUS[0]}
test_time=$(elapsed "$stage")
count=$(grep -E '^Tests: [0-9]+ passed, [0-9]+ failed' "$test_log" | tail -1)
left=$(ls -A "$tree/tmp" | comm -13 "$cache/tmp-before" -)
if [ -n "$left" ]; then
    echo "fresh-machine: the test command left these behind in /tmp:" $left
    [ "$status" -ne 0 ] || status=1
fi

echo "== Fresh machine: run command $run_time, test command $test_time, all $(elapsed "$started")"
if [ "$status" -ne 0 ]; then
    echo "fresh-machine: the test command failed (status $status)"
    status=1
fi
echo "${count:-Tests: the test command printed no count}"
exit "$status"
