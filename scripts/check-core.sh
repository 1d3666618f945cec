#!/usr/bin/env bash
# Fails when a file of core/ includes anything but the C++ standard library and core/'s own headers,
# or when core/ does not compile on its own with nothing but the compiler's own include path.
set -euo pipefail
cd "$(dirname "$0")/.."

# The headers of the C++ standard library (C++20, with the C library in its <cname> form).
standard=(algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
    concepts condition_variable coroutine deque exception execution filesystem format forward_list
    fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
    limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
    random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
    sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread
    tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
    vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files 'core/*')
else
    mapfile -t files < <(find core -type f)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-core: no files of core/ found to check (in a git checkout, only files added to git count)" >&2
    exit 1
fi
problems=0
for file in "${files[@]}"; do
    while IFS=: read -r line include; do
        name=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*//; s/[[:space:]]*(\/\/.*)?$//' <<<"$include")
        if [[ $name =~ ^\<([a-z_]+)\>$ ]] && printf '%s\n' "${standard[@]}" | grep -qx "${BASH_REMATCH[1]}"; then
            continue
        fi
        if [[ $name =~ ^\"(core/[a-z_]+\.h)\"$ ]] && [ -f "${BASH_REMATCH[1]}" ]; then
            continue
        fi
        echo "check-core: $file:$line includes $name, which is neither the standard library nor core/" >&2
        problems=$((problems + 1))
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done

# The same, as the compiler sees it: every core source compiles with only the top of the tree on
# the include path.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for source in "${files[@]}"; do
    [[ $source == *.cpp ]] || continue
    "${CXX:-g++}" -std=c++20 -I. -fsyntax-only "$source" 2>"$work/errors" || {
        cat "$work/errors" >&2
        problems=$((problems + 1))
    }
done

if [ "$problems" -ne 0 ]; then
    echo "check-core: $problems problem(s)" >&2
    exit 1
fi
echo "check-core: ${#files[@]} files of core/ include only the standard library and core/"
