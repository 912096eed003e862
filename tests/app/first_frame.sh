#!/usr/bin/env bash
# Starts Krandel several times under openbox, deals again with Ctrl+N in each run and leaves
# through File > Exit, watching every table window from its creation: each one must be shown and
# first drawn at the size it keeps, with its frame where it was stored, never mapped at one size
# and then resized by the program once the window manager has framed it.
program=$1
cards=$2
probe=$3
screenshots=$4
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"

starts=3
sizes="$session_dir/sizes"

for ((start = 1; start <= starts; start++)); do
    step "start $start of $starts"
    "$probe" --cwd "$cards" -- env --default-signal=INT "$program" >"$sizes" \
        2>"$session_dir/krandel.log" &
    probe_pid=$!
    wait_for 15 sh -c "xdotool search --onlyvisible --name '^Krandel\$' | grep -q ." ||
        fail "no Krandel window"
    if ((start == 1)); then
        import -window root "$screenshots/first-frame.png"
    fi
    window=$(visible_window Krandel)
    sleep 0.5
    frame=$(outer_frame "$window")
    expected=$(first_run_frame "$window")
    [ "$frame" = "$expected" ] || fail "start $start: the frame is at '$frame', not '$expected'"

    step "New Game with Ctrl+N"
    xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
    wait_for_next_table "$window"
    sleep 0.5
    frame=$(outer_frame "$window")
    [ "$frame" = "$expected" ] || fail "start $start: the new game's frame is at '$frame'"

    step "File > Exit"
    xdo windowactivate --sync "$window" key --clearmodifiers alt+f
    sleep 0.3
    xdo key x
    wait_for 20 sh -c "! kill -0 $probe_pid" || fail "start $start: File > Exit did not end Krandel"
    wait "$probe_pid" || fail "start $start: Krandel or the probe failed"

    cat "$sizes"
    [ "$(wc -l <"$sizes")" -eq 2 ] || fail "start $start: not two table windows shown"
    while read -r shown painted last changes; do
        [ "$shown" = "$last" ] && [ "$painted" = "$last" ] && [ "$changes" -eq 0 ] ||
            fail "start $start: a table was shown at $shown, drawn at $painted, ended at $last" \
                "after $changes changes of size"
    done <"$sizes"
done
echo "1 passed, 0 failed"
