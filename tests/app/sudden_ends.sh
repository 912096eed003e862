#!/usr/bin/env bash
# However Krandel ends, the window's place is kept to within the last second of moving it, and a
# save cut short leaves nothing behind for long:
#   - killed (SIGKILL) a while after the window was resized and moved: the place is stored;
#   - killed at the very rename of a save: the temporary it leaves is gone once Krandel starts
#     again, and the settings file is whole;
#   - the X server dies the moment after the window was moved: Krandel ends with status 1, the
#     place stored on its way out.
program=$1
cards=$2
source "$(dirname "$0")/x_session.sh"
settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"

step "SIGKILL after a resize and a move"
start_krandel "$cards"
opened=$(outer_frame "$window")
xdo windowsize "$window" 640 300
resized=$(frame_moved_from "$opened")
xdo windowmove "$window" 210 140
moved=$(frame_moved_from "$resized")
sleep 1.5
kill -KILL "$krandel_pid"
wait "$krandel_pid" 2>/dev/null
stored_frame_is "$moved"

step "SIGKILL at the rename of a save"
# strace stops the program with SIGKILL as it enters a rename, which only a save makes.
tracer="$session_dir/traced_krandel"
cat >"$tracer" <<TRACED
#!/bin/sh
exec strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2 \
    -e inject=rename,renameat,renameat2:signal=KILL "$program" "\$@"
TRACED
chmod +x "$tracer"
untraced=$program
program=$tracer
start_krandel "$cards"
program=$untraced
xdo windowmove "$window" 260 160
# The place is saved within a second of the move, and at the latest on the way out.
sleep 1.5
pkill -TERM -P "$krandel_pid" 2>/dev/null
wait_for 10 sh -c "! kill -0 $krandel_pid" || fail "the traced Krandel did not end"
wait "$krandel_pid" 2>/dev/null
left=$(find "$(dirname "$settings")" -name 'Krandel.conf.*')
[ -n "$left" ] || fail "no save was killed at its rename: nothing was left to clean up"
echo "left behind: $left"
stored_frame_is "$moved"
start_krandel "$cards"
wait_for 5 sh -c "[ -z \"\$(find '$(dirname "$settings")' -name 'Krandel.conf.*')\" ]" ||
    fail "the temporary outlived the next start: $(ls -A "$(dirname "$settings")")"
stored_frame_is "$moved"

step "the X server dies right after a move"
opened=$(outer_frame "$window")
xdo windowmove "$window" 310 180
moved=$(frame_moved_from "$opened")
kill -KILL "${session_pids[0]}"
wait_for_krandel_exit "the X server's death" 1
stored_frame_is "$moved"
echo "3 passed, 0 failed"
