#!/usr/bin/env bash
# Counts the instructions Krandel and the floor program each run from the exec to their first
# frame sent to the X server (the first shared-memory image put, or a plain one where there is no
# shared memory), under callgrind in a private X server with openbox. Unlike wall time, the count
# is the same from run to run whatever else the machine is doing. Appends one line a program to
# RESULTS: "krandel|floor INSTRUCTIONS".
#
#   instructions.sh BUILD_DIR RESULTS
build_dir=$(realpath "$1")
results=$2
source "$(dirname "$0")/../tests/app/x_session.sh"

count() {
    local name=$1 folder=$2
    shift 2
    local out="$session_dir/callgrind-$name"
    mkdir -p "$out"
    # Callgrind writes a part of its profile just before the first put; the rest is not wanted.
    (cd "$folder" && exec valgrind --tool=callgrind --callgrind-out-file="$out/profile.%p" \
        --dump-before=xcb_shm_put_image --dump-before=xcb_put_image "$@") \
        >"$session_dir/callgrind.log" 2>&1 &
    local pid=$!
    wait_for 120 sh -c "ls '$out'/profile.*.1 >/dev/null 2>&1 && grep -q '^totals:' '$out'/profile.*.1" ||
        fail "$name sent no frame under callgrind: $(tail -n 5 "$session_dir/callgrind.log")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "$name $(awk '/^totals:/ { print $2 }' "$out"/profile.*.1)" | tee -a "$results"
}

count krandel "$build_dir/cards" "$build_dir/app/krandel"
count floor "$session_dir" "$build_dir/bench/krandel_floor"
