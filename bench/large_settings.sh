#!/usr/bin/env bash
# A settings file that grew by mistake to 50 MB, against one of a few lines, under a private X
# server with openbox: the program read at start-up, a New Game, and Exit after the window was
# moved. RUNS runs each, the two files in turn. Prints one line a measure, "what median min max
# goal met|MISSED", and ends with status 1 when a goal is missed or the big file lost a byte.
#
#   large_settings.sh BUILD_DIR RUNS
#
# Goals: the table never waits on the file. Start-up costs at most a read of the file at the disk's
# speed more than with a small one (0.5 s, the time a slow disk takes for 50 MB); a New Game is no
# slower by more than 0.1 s; Exit ends within a second of the last save starting, here the Exit's
# own; and nothing in the file but the game's own lines changes.
build_dir=$(realpath "$1")
runs=$2
source "$(dirname "$0")/../tests/app/x_session.sh"
program="$build_dir/app/krandel"
cards="$build_dir/cards"
settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"
mkdir -p "$(dirname "$settings")"

now_ms() { date +%s%3N; }

# A file of about 50 MB: our sections first, then a section of lines of the kind a program that
# logs into the wrong file leaves.
big="$session_dir/big.conf"
small="$session_dir/small.conf"
printf '[Settings]\nMainLeft=3000\nMainTop=2250\nMainWidth=8520\nMainHeight=3975\n\n' >"$small"
{
    cat "$small"
    echo "[Journal]"
    awk 'BEGIN { for (i = 0; i < 800000; i++)
        printf "entry%07d=%s played a hand at table %d, and the dealer stood\n", i, "somebody", i % 97 }'
} >"$big"
others() { grep -v -E '^(MainLeft|MainTop|MainWidth|MainHeight|\[Statistics\]|Hands|TwoCard|Busts|CurrentStreak|Longest)' "$1" | grep -v '^$' | md5sum; }
big_others=$(others "$big")

# One run: start, a New Game, a move and Exit, each timed in milliseconds.
run() {
    local file=$1 started mapped before after ended id
    cp "$file" "$settings"
    started=$(now_ms)
    (cd "$cards" && exec "$program") >"$session_dir/krandel.log" 2>&1 &
    krandel_pid=$!
    wait_for 30 sh -c "xdotool search --onlyvisible --name '^Krandel\$' | grep -q ." ||
        fail "no Krandel window"
    mapped=$(now_ms)
    window=$(visible_window Krandel)
    sleep 1.5
    before=$(now_ms)
    xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
    while id=$(visible_window Krandel); [ -z "$id" ] || [ "$id" = "$window" ]; do
        sleep 0.005
    done
    after=$(now_ms)
    window=$id
    sleep 1.5
    xdo windowmove "$window" 230 170
    sleep 0.3
    xdo windowactivate --sync "$window" key --clearmodifiers alt+f
    sleep 0.3
    ended=$(now_ms)
    xdo key x
    while kill -0 "$krandel_pid" 2>/dev/null; do
        sleep 0.005
    done
    wait "$krandel_pid"
    echo "$((mapped - started)) $((after - before)) $(($(now_ms) - ended))"
}

results="$session_dir/results"
run "$small" >/dev/null
for ((i = 1; i <= runs; i++)); do
    echo "small $(run "$small")" >>"$results"
    echo "big $(run "$big")" >>"$results"
    [ "$(others "$settings")" = "$big_others" ] || fail "the big file lost something of its own"
    grep -qx 'MainLeft=3450' "$settings" || fail "the moved window was not stored: $(head -6 "$settings")"
done

# "median min max" of one column for one file's runs.
stats() {
    awk -v file="$1" -v column="$2" '$1 == file { print $column }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                  print m, v[1], v[NR] }'
}
missed=0
row() {
    local what=$1 median=$2 low=$3 high=$4 goal=$5 met=$6
    printf '%-44s %7s %7s %7s  ms  %-10s %s\n' "$what" "$median" "$low" "$high" "$goal" \
        "$([ "$met" = 1 ] && echo met || echo MISSED)"
    [ "$met" = 1 ] || missed=1
}
read -r s_map s_map_min s_map_max < <(stats small 2)
read -r b_map b_map_min b_map_max < <(stats big 2)
read -r s_new s_new_min s_new_max < <(stats small 3)
read -r b_new b_new_min b_new_max < <(stats big 3)
read -r s_exit s_exit_min s_exit_max < <(stats small 4)
read -r b_exit b_exit_min b_exit_max < <(stats big 4)
printf '%-44s %7s %7s %7s\n' "Measure (50 MB settings file against 300 B)" median min max
row "Start-up to window mapped, 300 B" "$s_map" "$s_map_min" "$s_map_max" "" 1
row "Start-up to window mapped, 50 MB" "$b_map" "$b_map_min" "$b_map_max" "<= +500" \
    "$(awk -v b="$b_map" -v s="$s_map" 'BEGIN { print b <= s + 500 }')"
row "New Game, 300 B" "$s_new" "$s_new_min" "$s_new_max" "" 1
row "New Game, 50 MB" "$b_new" "$b_new_min" "$b_new_max" "<= +100" \
    "$(awk -v b="$b_new" -v s="$s_new" 'BEGIN { print b <= s + 100 }')"
row "Exit to the program's end, 300 B" "$s_exit" "$s_exit_min" "$s_exit_max" "<= 1000" \
    "$((s_exit_max <= 1000 ? 1 : 0))"
row "Exit to the program's end, 50 MB" "$b_exit" "$b_exit_min" "$b_exit_max" "<= 1000" \
    "$((b_exit_max <= 1000 ? 1 : 0))"
exit "$missed"
