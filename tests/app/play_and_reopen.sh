#!/usr/bin/env bash
# Starts Krandel on a first run, plays a hand, deals again with Ctrl+N, moves and resizes the
# window, leaves through File > Exit and checks that the next start opens at that frame.
program=$1
cards=$2
screenshots=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"

exit_through_menu() {
    step "File > Exit"
    xdo windowactivate --sync "$window" key --clearmodifiers alt+f
    sleep 0.3
    xdo key x
    wait_for_krandel_exit "File > Exit"
}

# Deal 1 leaves a hand to play, where a random deal may be a two-card 21 with only New Game to
# press.
start_krandel "$cards" -- --deal 1
frame=$(outer_frame "$window")
expected=$(first_run_frame "$window")
[ "$frame" = "$expected" ] || fail "first run frame is '$frame', not the default '$expected'"

step "playing a hand"
# Hit Me has the focus: Tab and Space press Stay, and the hand is over.
xdo windowactivate --sync "$window" key Tab space
sleep 0.5
import -window root "$screenshots/finished-hand.png"

step "New Game with Ctrl+N"
xdo key ctrl+n
wait_for_next_table "$window"
kill -0 "$krandel_pid" || fail "the program ended on New Game"
sleep 0.5
frame=$(outer_frame "$window")
[ "$frame" = "$expected" ] || fail "the new game's window is at '$frame'"

step "moving and resizing"
xdo windowmove "$window" 213 148 windowsize "$window" 700 380
wait_for 10 sh -c "xwininfo -id $window | grep -q 'Width: 700'" || fail "the window was not resized"
sleep 0.5
moved=$(outer_frame "$window")
[ "$moved" != "$frame" ] || fail "the window did not move"
exit_through_menu

stored_frame_is "$moved"

step "reopening"
start_krandel "$cards"
reopened=$(outer_frame "$window")
[ "$reopened" = "$moved" ] || fail "reopened at '$reopened', closed at '$moved'"
exit_through_menu
echo "1 passed, 0 failed"
