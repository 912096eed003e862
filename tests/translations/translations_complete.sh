#!/usr/bin/env bash
# Every text in the code stands in every .ts file, translated: lupdate, run with the options of
# `make translations` over copies of the files, changes nothing, and nothing is left unfinished.
set -u
lupdate=$1
options=$2
sources=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
# shellcheck disable=SC2086 # the options are separate words
"$lupdate" $options "@$sources" -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    echo "FAIL: lupdate failed"
    exit 1
}

failed=0
for ts in "$@"; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "FAIL: $name does not match the code; run make translations and translate what is new:"
        diff -u "$ts" "$work/$name" | head -n 60
        failed=$((failed + 1))
    elif grep -q 'type="unfinished"' "$ts"; then
        echo "FAIL: $name has unfinished translations:"
        grep -B 3 'type="unfinished"' "$ts" | grep '<source>'
        failed=$((failed + 1))
    fi
done
echo "$(($# - failed)) passed, $failed failed"
((failed == 0))
