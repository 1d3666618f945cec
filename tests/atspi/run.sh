#!/bin/bash
# Runs a check of the program through the accessibility bus, as a screen reader sees it, in a session
# of its own (tests/private_x_server.sh): a private X server, a private session bus and the
# accessibility bus that the session bus starts on demand. Usage: run.sh PROGRAM CHECK.py
# [ARGUMENTS...]; the check starts the program.
# Exits 77 (skipped) when the tools for such a world are not installed, or 1 under the test command
# (DIRENC_TEST_COMMAND=1), which installs them all.
set -euo pipefail

program=$1
check=$2
shift 2

missing() {
    if [ "${DIRENC_TEST_COMMAND:-}" = 1 ]; then
        echo "failed: $1 is not installed, though the test command installs it (scripts/packages.sh lists it)"
        exit 1
    fi
    echo "skipped: $1 is not installed (scripts/packages.sh lists it)"
    exit 77
}

for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        missing "$tool"
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    missing python3-pyatspi
fi

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1 # no compiled copy of atspi_support.py left in the source tree
unset QT_ACCESSIBILITY NO_AT_BRIDGE
bash "$(dirname "$0")/../private_x_server.sh" /usr/bin/python3 "$check" "$program" "$@"
