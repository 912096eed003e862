#!/usr/bin/env bash
# Plays Krandel by keyboard alone with the Orca screen reader listening, and checks from Orca's
# log that a blind player hears each move: the deal, each hit, the dealer's cards and every
# result line, and the next deal in a fresh window.
#
# A key goes to the program only once the screen reader has seen it, and Qt gives the reader a
# tenth of a second before it delivers the key anyway, to whatever had the focus when the key
# came. So each key waits for the one before it to have done its work.
program=$1
cards=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/accessibility_bus.sh"

# Orca without speech or braille, writing what it would say into its debug log. The log is
# written out in full only when Orca ends, so it is read after stop_orca.
orca_log="$session_dir/orca-debug.txt"
start_orca() {
    step "starting Orca"
    orca -u "$session_dir/orca-settings" -d speech -d braille --debug-file="$orca_log" \
        >"$session_dir/orca.log" 2>&1 &
    orca_pid=$!
    session_pids+=("$orca_pid")
    # Orca is listening once it has asked for the events it speaks from.
    local event
    for event in Window:Activate Object:StateChanged:Focused Object:StateChanged:Showing; do
        wait_for 30 listened_for "$event" || fail "Orca did not start listening for $event"
    done
}

listened_for() {
    registered_events | grep -q "\"$1"
}

stop_orca() {
    step "stopping Orca"
    kill -TERM "$orca_pid"
    local tries=100
    while kill -0 "$orca_pid" 2>/dev/null && ((tries-- > 0)); do
        sleep 0.1
    done
    kill -0 "$orca_pid" 2>/dev/null && fail "Orca did not stop"
    wait "$orca_pid" 2>/dev/null
}

start_orca

# Waits for the table to answer the condition, a jq expression, and keeps it as the moment. Orca
# then needs a moment of its own to speak it: it reads the table as it is when it comes to an
# event, and a key pressed too soon would change what it reads. Its log, written out only when
# it ends, cannot tell when it is done.
wait_for_table() {
    local moment=$1 condition=$2
    wait_for 15 table_shows "$condition" || fail "the table never showed $condition"
    cp "$session_dir/table.json" "$session_dir/$moment.json"
    heard+=("${moment%%-*}=$session_dir/$moment.json")
    sleep 1.5
}

focused_window_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

heard=()
start_krandel "$cards"
wait_for 10 focused_window_is "$window" || fail "the Krandel window has no keyboard focus"

play_hand() {
    local hand=$1
    wait_for_table "deal-$hand" '(.player | length) == 2'
    if jq -e '.buttons["Hit Me"]' "$session_dir/deal-$hand.json" >/dev/null; then
        step "Return: Hit Me"
        xdo key Return
        wait_for_table "hit-$hand" '(.player | length) == 3'
        if jq -e '.buttons.Stay' "$session_dir/hit-$hand.json" >/dev/null; then
            step "Tab, Return: Stay"
            xdo key Tab
            wait_for 10 focus_is Stay || fail "Tab did not take the focus to Stay"
            xdo key Return
        fi
        wait_for_table "end-$hand" '.buttons.Stay | not'
    fi
    jq -e '.focused == ["New Game"]' "$session_dir/table.json" >/dev/null ||
        fail "the hand is over, but the focus is not on New Game"
}

play_hand 1

step "Return: New Game"
xdo key Return
other_table() {
    xdotool search --onlyvisible --name '^Krandel$' 2>/dev/null | grep -vx "$window" | head -n 1
}
fresh_table_shown() {
    [ -n "$(other_table)" ]
}
wait_for 10 fresh_table_shown || fail "New Game did not bring a fresh window"
window=$(other_table)
wait_for 10 focused_window_is "$window" || fail "the new table window has no keyboard focus"
play_hand 2

step "Alt+F, X: Exit"
# Alt and F are four key events, each waiting on the reader; on a busy machine Qt can lose the
# pair, and a person would press it again.
for try in 1 2 3; do
    xdo key alt+f
    wait_for 5 focus_is New && break
    ((try < 3)) || fail "Alt+F did not open the File menu"
    xdo key Escape
done
xdo key x
wait_for 10 sh -c "! kill -0 $krandel_pid 2>/dev/null" || fail "File > Exit did not end the program"

# Orca works through its events at its own pace; give it a moment for the last ones.
sleep 1
stop_orca
/usr/bin/python3 "$(dirname "$0")/heard_in_order.py" "$orca_log" "${heard[@]}" ||
    fail "Orca did not say what a blind player needs to hear"
echo "1 passed, 0 failed"
