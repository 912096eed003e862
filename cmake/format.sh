#!/usr/bin/env bash
# Puts every C++ source of the tree into the shape .clang-format gives it; with --check, changes
# nothing and fails naming each place that strays from it. Debian 12's clang-format (version 14)
# is the one the tree is kept in: another version lays some lines out differently.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$clang_format" >/dev/null; then
    echo "$clang_format is missing: install the Debian package clang-format (\`make deps\` does)." >&2
    exit 1
fi

# The files git knows or would add; outside a git checkout, every source below the build trees.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
    mapfile -t sources < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi

if [ "${1:-}" = --check ]; then
    "$clang_format" --dry-run --Werror "${sources[@]}"
    echo "${#sources[@]} sources follow .clang-format"
else
    "$clang_format" -i "${sources[@]}"
fi
