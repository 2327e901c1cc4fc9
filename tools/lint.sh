#!/usr/bin/env bash
# Runs clang-tidy (from Debian's package of that name) on the given sources, or on all of them.
# Usage: [JOBS=N] tools/lint.sh [FILE.cpp...]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

files=("$@")
(($# > 0)) || mapfile -t files < <(find "$root"/{src,tests,tools} -name '*.cpp' | sort)

cmake -S "$root" --preset release >/dev/null
# The count that it prints for each file is of the findings in system headers.
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "$root/build/release" --quiet 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'
