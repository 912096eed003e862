#!/usr/bin/env bash
# Zooms the table with every key that zooms, as a person types them on the keyboard, chooses the
# four-colour deck in View > Cards by keyboard alone, leaves through File > Exit and checks that
# the next start opens as it was closed: the same frame, the same zoom and the same deck.
program=$1
cards=$2
screenshots=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"

settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"

press() {
    xdo windowactivate --sync "$window" key --clearmodifiers "$@"
    sleep 0.4
}

frame_is() {
    local frame
    frame=$(outer_frame "$window")
    [ "$frame" = "$1" ] || fail "$2: the frame is '$frame', not '$1'"
}

# The settings file holds this line within a few seconds: a change is written on a thread of its
# own, a moment after it is made.
kept() {
    wait_for 5 grep -qx "$1" "$settings" || fail "$2: $(cat "$settings")"
}

exit_through_menu() {
    step "File > Exit"
    press alt+f
    xdo key x
    wait_for_krandel_exit "File > Exit"
}

start_krandel "$cards"
actual_size=$(first_run_frame "$window")
frame_is "$actual_size" "a first run"

# Ctrl++ is Shift and = on this keyboard; Ctrl+= and the keypad's + zoom in too. Here the table
# has an area of 566 x 219 at actual size, between the menu bar and the status bar; at 200 % the
# area doubles, 566 x 219 more, and the status bar's line grows from 19 to 33 pixels.
step "Ctrl++, Ctrl+=, Ctrl and the keypad's +, Ctrl+=: 200 %"
press ctrl+plus
press ctrl+equal
press ctrl+KP_Add
press ctrl+equal
frame_is "67 67 1134 515" "at 200 %"
step "Ctrl+-, then Ctrl+0: actual size"
press ctrl+minus
press ctrl+0
frame_is "$actual_size" "back at actual size"
kept Zoom=100 "the zoom is not kept"
press ctrl+plus ctrl+plus ctrl+plus ctrl+plus
frame_is "67 67 1134 515" "at 200 % again"

step "View > Cards: the deck below the standard one, Return"
press alt+v
xdo key c
wait_for 10 sh -c "xdotool search --onlyvisible --name '^Cards\$' | grep -q ." ||
    fail "no Cards dialog"
sleep 1
import -window root "$screenshots/cards-dialog.png"
xdo key Down Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Cards\$' | grep -q ." ||
    fail "the Cards dialog stayed open"
kept Deck=standard:four-colour "the deck is not kept"
sleep 0.5
import -window root "$screenshots/four-colour-at-200.png"
[ -f "$XDG_CACHE_HOME/krandel/four-colour/144x176/stamp" ] ||
    fail "the deck was not drawn into the cache: $(find "$XDG_CACHE_HOME" | head)"

exit_through_menu
stored_frame_is "67 67 1134 515"
grep -qx "Zoom=200" "$settings" || fail "the zoom is not kept: $(cat "$settings")"

step "reopening"
start_krandel "$cards"
frame_is "67 67 1134 515" "reopened"
import -window root "$screenshots/reopened-at-200.png"
exit_through_menu
grep -qx "Deck=standard:four-colour" "$settings" || fail "the deck was lost: $(cat "$settings")"
echo "1 passed, 0 failed"
