#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT (a session ending, a terminal closing, Ctrl+C) end Krandel as
# File > Exit does: the window's frame is stored, an open About box goes and the status is 0.
# SIGPIPE does not end it.
program=$1
cards=$2
source "$(dirname "$0")/x_session.sh"

left=150
for signal in TERM HUP INT; do
    start_krandel "$cards"
    if [ "$signal" = TERM ]; then
        step "Help > About"
        xdo windowactivate --sync "$window" key --clearmodifiers alt+h
        sleep 0.3
        xdo key a
        wait_for 10 sh -c "xdotool search --onlyvisible --name '^About Krandel\$' | grep -q ." ||
            fail "Help > About showed no About box"
        step "SIGPIPE"
        kill -PIPE "$krandel_pid"
        sleep 0.5
        kill -0 "$krandel_pid" 2>/dev/null || fail "SIGPIPE ended the program"
    fi
    step "moving the window to $left across"
    opened=$(outer_frame "$window")
    xdo windowmove "$window" "$left" 120
    moved=$(frame_moved_from "$opened")
    step "SIG$signal"
    kill -"$signal" "$krandel_pid"
    wait_for_krandel_exit "SIG$signal"
    [ -z "$(visible_window 'About Krandel')" ] || fail "the About box outlived the program"
    stored_frame_is "$moved"
    left=$((left + 100))
done
echo "3 passed, 0 failed"
