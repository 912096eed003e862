#!/usr/bin/env bash
# Krandel under GTK's dark Adwaita theme: every text of the table, its status bar and the About
# box, measured in screenshots, stands out from its background by at least 4.5:1, and the About
# box's separator stays a quiet line.
program=$1
cards=$2
probe=$3
screenshots=$4
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/accessibility_bus.sh"
mkdir -p "$screenshots"

# "x y width height" of the first object with this role and name.
box_of() {
    accessible tree | awk -F'|' -v role="$1" -v name="$2" \
        '$1 == role && $2 == name { print $4; exit }'
}

# Fails unless the text in the box stands out enough; inset keeps a control's own edges out.
check_contrast() {
    local file=$1 what=$2 x y w h inset=${4:-0} ratio
    read -r x y w h <<<"$3"
    ratio=$("$probe" contrast "$file" $((x + inset)) $((y + inset)) $((w - 2 * inset)) \
        $((h - 2 * inset))) || fail "$what could not be measured"
    echo "   $what: $ratio:1"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$what stands out only $ratio:1"
}

# Whether the accessible tree holds one table window: a table that a new game replaced lingers
# there until it is deleted.
one_table() {
    [ "$(accessible tree | grep -c '^frame|Krandel|')" -eq 1 ]
}

stay_is() {
    accessible tree | grep -q "^push button|Stay|.*|$1\$"
}

start_krandel "$cards" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
wait_for 15 one_table || fail "the table is not on the accessibility bus"
# A two-card 21 is over as it is dealt, with only New Game to press and no result to wait for.
until stay_is enabled; do
    step "a two-card 21: Ctrl+N for a hand to play"
    xdo windowactivate --sync "$window" key --clearmodifiers ctrl+n
    wait_for_next_table "$window"
    wait_for 15 one_table || fail "the new table is not on the accessibility bus"
done
sleep 1
table="$screenshots/dark-table.png"
import -window root "$table"

step "the menus and the buttons"
for menu in File Help; do
    check_contrast "$table" "menu $menu" "$(box_of "menu item" "$menu")"
done
# While the hand is open Hit Me, Stay and New Game can all be pressed, so all are read.
buttons=0
while IFS='|' read -r role name _ box state; do
    if [ "$role" = "push button" ] && [ "$state" = enabled ]; then
        check_contrast "$table" "button $name" "$box" 3
        buttons=$((buttons + 1))
    fi
done < <(accessible tree)
((buttons == 3)) || fail "$buttons buttons to press on an open hand, not Hit Me, Stay and New Game"

step "the result lines"
accessible press "push button" "Stay" || fail "Stay could not be pressed"
wait_for 10 stay_is disabled || fail "Stay did not end the hand"
sleep 0.5
finished="$screenshots/dark-finished-hand.png"
import -window root "$finished"
read -r x y _ _ <<<"$(box_of panel "Card table")"
# The strip right of the cards and left of the buttons, where the lines are written.
check_contrast "$finished" "result lines" "$((x + 369)) $((y + 45)) 119 100"

step "the status bar"
check_contrast "$finished" "status bar" \
    "$(accessible tree | awk -F'|' '$1 == "label" && $2 ~ /^Your total: / { print $4; exit }')"

step "the About box"
about_shown() {
    accessible tree | grep -q '|About Krandel|'
}
accessible press "menu item" "About " || fail "Help > About could not be chosen"
wait_for 10 about_shown || fail "no About box"
sleep 1
about="$screenshots/dark-about.png"
import -window root "$about"
while IFS='|' read -r role name _ box state; do
    case "$role|$name" in
    "label|Krandel") ;; # the icon
    label\|*) check_contrast "$about" "label '${name:0:20}...'" "$box" ;;
    "push button|OK" | "push button|System Info...") check_contrast "$about" "button $name" "$box" 3 ;;
    esac
done < <(accessible tree | sed -n '/|About Krandel|/,$p')
read -r x y _ _ <<<"$(box_of dialog "About Krandel")"
separator=$("$probe" contrast "$about" $((x + 15)) $((y + 159)) 363 8)
echo "   separator: $separator:1"
awk -v r="$separator" 'BEGIN { exit !(r > 1.1 && r <= 3) }' ||
    fail "the separator stands out $separator:1 (more than 1.1 and at most 3 wanted)"

accessible press "menu item" "Exit" || fail "File > Exit could not be chosen"
wait_for 10 sh -c "! kill -0 $krandel_pid" || fail "File > Exit did not end the program"
echo "1 passed, 0 failed"
