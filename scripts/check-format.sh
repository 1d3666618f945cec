#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files found to check (in a git checkout, only files added to git count)" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "Formatting: ${#files[@]} files match .clang-format"
