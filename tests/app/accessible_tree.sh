#!/usr/bin/env bash
# Reads Krandel's table through AT-SPI, as any screen reader would, over a hand played by
# keyboard: the two hands are named groups, only the cards on the table are in them, the player's
# group says the total, and the status bar's line reads as it shows the total.
program=$1
cards=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/accessibility_bus.sh"

check_deal() {
    step "the deal: two cards each, the dealer's second face down"
    wait_for 15 table_shows '(.player | length) == 2 and (.dealer | length) == 2
        and .dealer[1] == "Face-down card"' || fail "the dealt table reads wrong"
}

# The status bar's line starts with the player's total of the table last read.
status_bar_tells_the_total() {
    local total
    total=$(jq .total "$session_dir/table.json")
    accessible tree | grep -Eq "^label\|Your total: $total( ·[^|]*)?\|" ||
        fail "the status bar does not read 'Your total: $total'"
}

start_krandel "$cards"
check_deal
# A two-card 21 is over as it is dealt, with nothing to play.
until jq -e '.buttons.Stay' "$session_dir/table.json" >/dev/null; do
    step "a two-card 21: Ctrl+N for a hand to play"
    xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
    wait_for_next_table "$window"
    check_deal
done

status_bar_tells_the_total

step "Space: Hit Me"
xdo windowactivate --sync "$window" key space
wait_for 15 table_shows '(.player | length) == 3' || fail "the hit card is not in the player's hand"
status_bar_tells_the_total

if jq -e '.buttons.Stay' "$session_dir/table.json" >/dev/null; then
    step "Tab, Space: Stay"
    xdo key Tab space
fi
step "the hand over: the hole card turned, the cover gone"
wait_for 15 table_shows '(.buttons.Stay | not) and (.dealer | length) >= 2
    and (.dealer | index("Face-down card") | not) and (.lines | length) >= 1' ||
    fail "the finished table reads wrong"
status_bar_tells_the_total
accessible tree | grep -q '^label|Your total: [0-9]* · ' || fail "the status bar tells no outcome"
echo "1 passed, 0 failed"
