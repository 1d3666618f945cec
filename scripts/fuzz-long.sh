#!/usr/bin/env bash
# The long fuzz runs, which CI (.ci/run) makes after the test command: every fuzz target as
# scripts/fuzz.sh runs it, its corpus replayed, then fuzzed for its share of SECONDS (all targets
# together; ten minutes by default), where the test command gives them 30 seconds. Installs what is
# missing for the fuzz build first, through sudo unless run as root, since CI may run it on a machine
# where only the fresh tree has had the test command's packages.
#
#   scripts/fuzz-long.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${FUZZ_PACKAGES[@]}"
exec bash scripts/fuzz.sh "${1:-600}"
