#!/usr/bin/env bash
# Numbered deals as a player meets them, read through the accessibility bus: `--deal 1` starts
# with deal 1, whose first cards were worked out apart from the program; Ctrl+R deals them again;
# Ctrl+D asks for a number, refuses one that is not, and deals one that is; Ctrl+N deals at random
# again. None of the practice hands reaches the statistics.
program=$1
cards=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/accessibility_bus.sh"
settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"

# deal_shown PLAYER1 PLAYER2 DEALER_UP: the table holds these cards and nothing else face up.
deal_shown() {
    table_shows "(.player == [\"$1\", \"$2\"]) and (.dealer[0] == \"$3\")"
}

# Whether an object of the program's accessibility tree matches this pattern: role|name|...
in_tree() {
    accessible tree | grep -q "$1"
}

# The label of the deal's number, as the accessibility tree offers it.
number_shown() {
    in_tree "^label|$1|"
}

start_krandel "$cards" -- --deal 1
step "deal 1: the 4 of clubs and the Ace of hearts, the dealer's King of spades"
wait_for 15 deal_shown "4 of clubs" "Ace of hearts" "King of spades" ||
    fail "deal 1 reads $(cat "$session_dir/table.json")"
wait_for 10 number_shown "Practice deal 1" || fail "the table does not show practice deal 1"

step "Space: Hit Me, then Ctrl+R: the same two cards on a fresh table"
xdo windowactivate --sync "$window" key space
wait_for 15 table_shows '(.player | length) == 3' || fail "Hit Me dealt no card"
xdo windowactivate --sync "$window" key --clearmodifiers ctrl+r
wait_for_next_table "$window"
wait_for 15 deal_shown "4 of clubs" "Ace of hearts" "King of spades" ||
    fail "the replay reads $(cat "$session_dir/table.json")"

step "Ctrl+D: a number that is not one is refused in words, and Play cannot be pressed"
xdo windowactivate --sync "$window" key --clearmodifiers ctrl+d
wait_for 10 sh -c "xdotool search --onlyvisible --name '^Play Deal Number\$' | grep -q ." ||
    fail "no Play Deal Number dialog"
dialog=$(visible_window "Play Deal Number")
xdo windowactivate --sync "$dialog" type "12x"
wait_for 10 in_tree '^label|That is not a whole number: type the digits 0 to 9 only' ||
    fail "no refusal of 12x"
in_tree '^push button|Play|.*|disabled$' || fail "Play can be pressed on 12x"
xdo key Return
sleep 0.5
[ -n "$(visible_window "Play Deal Number")" ] || fail "Enter took 12x"

step "the number typed over: deal 2147483647, the 7 of diamonds and the 2 of spades, the 5 of diamonds"
xdo key ctrl+a BackSpace
xdo type "2147483647"
xdo key Return
wait_for_next_table "$window"
wait_for 15 deal_shown "7 of diamonds" "2 of spades" "5 of diamonds" ||
    fail "deal 2147483647 reads $(cat "$session_dir/table.json")"
wait_for 10 number_shown "Practice deal 2147483647" ||
    fail "the table does not show practice deal 2147483647"

step "Ctrl+N deals at random again, and counts again"
xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
wait_for_next_table "$window"
wait_for 10 number_shown "Deal [0-9]*" || fail "the new game's number is not shown"
xdo windowactivate --sync "$window" key --clearmodifiers alt+f x
wait_for_krandel_exit "File > Exit"

# The hands of the three practice deals are in no count; the last deal is, played as it was
# dealt or abandoned.
count() {
    local value
    value=$(sed -n '/^\[Statistics\]/,/^\[/ s/^'"$1"'=//p' "$settings")
    echo "${value:-0}"
}
[ $(($(count HandsPlayed) + $(count HandsAbandoned))) -eq 1 ] ||
    fail "the statistics counted more than the last hand: $(cat "$settings")"
echo "1 passed, 0 failed"
