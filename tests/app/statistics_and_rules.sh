#!/usr/bin/env bash
# Asks for help and the version, which print and end without a window or a settings file; then
# plays hands with the keyboard, leaves one unplayed, opens File > Statistics and How to Play (F1)
# and leaves through File > Exit. Started again, with both windows open, the table is closed through
# the window manager: they go with it, and so does the program. The hands are followed through the
# file the game writes, since the deal is random: a hand the file counts as the table loads was a
# two-card 21.
program=$1
cards=$2
screenshots=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"
settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"

step "--help and --version without a display"
for option in --help --version; do
    out=$(cd "$cards" && env -u DISPLAY "$program" $option 2>"$session_dir/stderr.log") ||
        fail "$option ended with $?"
    [ -s "$session_dir/stderr.log" ] && fail "$option wrote to standard error"
    case $option in
    --help) [[ "$out" == "Usage: krandel [options]"* ]] || fail "--help printed '$out'" ;;
    --version) [ "$out" = "Krandel 2.21" ] || fail "--version printed '$out'" ;;
    esac
done
(cd "$cards" && "$program" --no-such-option >"$session_dir/stdout.log" 2>"$session_dir/stderr.log")
[ $? -eq 1 ] || fail "an unknown option did not end with 1"
[ "$(head -n 1 "$session_dir/stderr.log")" = "krandel: Unknown option 'no-such-option'." ] ||
    fail "an unknown option printed: $(cat "$session_dir/stderr.log")"
[ -s "$session_dir/stdout.log" ] && fail "an unknown option wrote to standard output"
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "the options left settings: $(ls -AR "$XDG_CONFIG_HOME")"

# A count of the [Statistics] section, 0 while there is none.
count() {
    local value
    value=$(sed -n '/^\[Statistics\]/,/^\[/ s/^'"$1"'=//p' "$settings" 2>/dev/null)
    echo "${value:-0}"
}

# wait_for_count KEY VALUE
wait_for_count() {
    wait_for 10 sh -c "[ \"\$(sed -n '/^\[Statistics\]/,/^\[/ s/^$1=//p' '$settings')\" = $2 ]" ||
        fail "$1 is $(count "$1"), not $2"
}

start_krandel "$cards"

# open_statistics, open_rules: File > Statistics, F1; each waits for its window.
open_statistics() {
    xdo windowactivate --sync "$window" key --clearmodifiers alt+f
    sleep 0.3
    xdo key s
    wait_for 10 sh -c "xdotool search --onlyvisible --name '^Krandel Statistics\$' | grep -q ." ||
        fail "File > Statistics opened no window"
}

open_rules() {
    xdo windowactivate --sync "$window" key F1
    wait_for 10 sh -c "xdotool search --onlyvisible --name '^How to Play Krandel\$' | grep -q ." ||
        fail "F1 opened no rules"
}

# new_deal: Ctrl+N, and waits for the fresh table.
new_deal() {
    xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
    wait_for_next_table "$window"
    sleep 0.3
}

# While the hand on the table was counted as it was dealt (a two-card 21), deals again: leaving
# a counted hand abandons nothing.
until_a_hand_to_play() {
    while [ "$(count HandsPlayed)" != "$played" ]; do
        played=$(count HandsPlayed)
        new_deal
    done
}

played=0
abandoned=0
until_a_hand_to_play
for hand in 1 2; do
    step "playing hand $hand: Tab to Stay, Space"
    xdo windowactivate --sync "$window" key Tab space
    played=$((played + 1))
    wait_for_count HandsPlayed "$played"
    new_deal
    until_a_hand_to_play
done

step "leaving a hand unplayed with Ctrl+N"
new_deal
abandoned=$((abandoned + 1))
wait_for_count HandsAbandoned "$abandoned"
until_a_hand_to_play
won=$(count HandsWon) lost=$(count HandsLost) drawn=$(count HandsDrawn)
[ $((won + lost + drawn)) -eq "$played" ] ||
    fail "won $won, lost $lost and drawn $drawn do not make $played hands"

step "File > Statistics"
open_statistics
statistics=$(visible_window "Krandel Statistics")
sleep 0.3
import -window "$statistics" "$screenshots/statistics.png"
# Its numbers are drawn, not written anywhere: they are read off the picture by a person. What a
# test can check is that the window opened again is the same one.
xdo windowactivate --sync "$window" key --clearmodifiers alt+f
sleep 0.3
xdo key s
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^Krandel Statistics$' | wc -l)" -eq 1 ] ||
    fail "File > Statistics opened a second window"

step "F1"
open_rules
sleep 0.3
import -window "$(visible_window "How to Play Krandel")" "$screenshots/rules.png"
xdo windowactivate --sync "$window" key F1
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^How to Play Krandel$' | wc -l)" -eq 1 ] ||
    fail "F1 opened a second rules window"

step "File > Exit with a hand unplayed"
xdo windowactivate --sync "$window" key --clearmodifiers alt+f
sleep 0.3
xdo key x
wait_for_krandel_exit "File > Exit"
[ "$(count HandsAbandoned)" = $((abandoned + 1)) ] || fail "Exit did not count the hand abandoned"
[ "$(count HandsPlayed)" = "$played" ] || fail "Exit counted a hand as played"
grep -q '^MainLeft=' "$settings" || fail "the window's place was not kept beside the statistics"

step "closing the table through the window manager with Statistics and How to Play open"
hands=$(($(count HandsPlayed) + $(count HandsAbandoned)))
start_krandel "$cards"
open_statistics
open_rules
xdo windowactivate --sync "$window" key --clearmodifiers alt+F4
wait_for_krandel_exit "closing the table"
# Counted as it was dealt or, left unplayed, as abandoned: once either way.
[ $(($(count HandsPlayed) + $(count HandsAbandoned))) = $((hands + 1)) ] ||
    fail "the hand left by closing the table was not counted once"
echo "1 passed, 0 failed"
