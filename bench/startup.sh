#!/usr/bin/env bash
# Starts Krandel and the floor program in turn under a private X server with openbox, one
# warm-up run each and then RUNS counted runs each, Krandel first. Every run is timed from the
# exec to the first top-level window being mapped and viewable, and to the first frame drawn
# into it; its peak memory is read once the program has painted and gone idle. Appends one line
# a counted run to RESULTS: "krandel|floor MAP_MS PAINT_MS PEAK_KIB PEAK_AT_MAP_KIB
# CPU_MS_AT_MAP MAPPED_SIZE PAINTED_SIZE FINAL_SIZE".
#
#   startup.sh BUILD_DIR RUNS RESULTS
build_dir=$(realpath "$1")
runs=$2
results=$3
source "$(dirname "$0")/../tests/app/x_session.sh"

probe="$build_dir/bench/startup_probe"
krandel=("$probe" --cwd "$build_dir/cards" -- "$build_dir/app/krandel")
floor=("$probe" -- "$build_dir/bench/krandel_floor")

# Each program is ended by a signal, so Krandel never stores a placement: every run is a first
# run, from the defaults, in the throwaway home the session made.
run() {
    local name=$1
    shift
    local figures
    figures=$(timeout 60 "$@" 2>"$session_dir/probe.log") ||
        fail "$name did not map its window: $(cat "$session_dir/probe.log")"
    echo "$name $figures"
}

run krandel "${krandel[@]}" >/dev/null
run floor "${floor[@]}" >/dev/null
for ((i = 1; i <= runs; i++)); do
    run krandel "${krandel[@]}" | tee -a "$results"
    run floor "${floor[@]}" | tee -a "$results"
done
