#!/usr/bin/env bash
# Runs each fuzz target of the fuzz tree for SECONDS, one after another, and prints what each did:
# the inputs it ran, and the coverage it reached in libFuzzer's own measures (cov: the code edges
# reached, ft: the features, edges counted with how often they ran). Stops at the first finding,
# whose input is kept in BUILD_DIR/findings/.
#
#   run.sh BUILD_DIR SECONDS
set -uo pipefail
build_dir=$(realpath "$1")
seconds=$2
here=$(dirname "$(realpath "$0")")
mkdir -p "$build_dir/findings" "$build_dir/logs"
summary=()
for target in card_bitmap settings command_line; do
    echo "== $target: $seconds s"
    corpus="$build_dir/corpus/$target"
    log="$build_dir/logs/$target.log"
    mkdir -p "$corpus"
    dictionary=()
    [ -f "$here/$target.dict" ] && dictionary=(-dict="$here/$target.dict")
    # A hang is any input that takes ten seconds; one gigabyte of memory is far beyond any input.
    (cd "$build_dir" && "./fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "${dictionary[@]}" \
        -artifact_prefix="$build_dir/findings/$target-" "$corpus" "$here/corpus/$target") \
        >"$log" 2>&1
    status=$?
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
    summary+=("$(printf '%-13s %12s runs  %s  corpus %s inputs' "$target" "${runs:-?}" \
        "${coverage:-cov: ? ft: ?}" "$(find "$corpus" -type f | wc -l)")")
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "FINDING in $target: see $build_dir/findings/ and $log"
        exit 1
    fi
done
echo
echo "Fuzzing, $seconds s a target:"
printf '%s\n' "${summary[@]}"
