#!/usr/bin/env bash
# Starts the real program where a card picture cannot be shown: it must say so in a message box
# and, once the player closes it, end with status 1. Built with the sanitizers, it must also get
# there without a single report.
program=$1
source "$(dirname "$0")/x_session.sh"

# A bitmap header that promises 2^31-1 x 2^31-1 pixels at 32 bits, then a few bytes.
hostile_header() {
    printf 'BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\xff\x7f\xff\xff\xff\x7f'
    printf '\x01\0\x20\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
    head -c 16 /dev/zero
}

expect_message_and_failure() {
    local what=$1 folder=$2
    step "$what"
    start_krandel "$folder"
    xdo windowactivate --sync "$window" key Return
    wait_for_krandel_exit "$what: closing the message" 1
    if grep -E 'Sanitizer|runtime error' "$session_dir/krandel.log"; then
        fail "$what: the sanitizers reported on the way out"
    fi
}

empty=$(mktemp -d -p "$session_dir")
expect_message_and_failure "no card pictures at all" "$empty"

hostile=$(mktemp -d -p "$session_dir")
for suit in spades diamonds clubs hearts; do
    for rank in A 2 3 4 5 6 7 8 9 10 J Q K; do
        hostile_header >"$hostile/$rank$suit.bmp"
    done
done
hostile_header >"$hostile/cardback.bmp"
expect_message_and_failure "every card a header promising 2^31-1 x 2^31-1 pixels" "$hostile"
