#!/usr/bin/env bash
# Krandel under GTK's dark Adwaita theme: every text of the table and of the About box, measured
# in screenshots, stands out from its background by at least 4.5:1, and the About box's separator
# stays a quiet line.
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

start_krandel "$cards" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
table_shown() {
    accessible tree | grep -q '^frame|Krandel|'
}
wait_for 15 table_shown || fail "the table is not on the accessibility bus"
sleep 1
table="$screenshots/dark-table.png"
import -window root "$table"

step "the menus and the buttons"
for menu in File Help; do
    check_contrast "$table" "menu $menu" "$(box_of "menu item" "$menu")"
done
# A button that cannot be pressed need not be read; a two-card 21 leaves only New Game.
while IFS='|' read -r role name _ box state; do
    [ "$role" = "push button" ] && [ "$state" = enabled ] &&
        check_contrast "$table" "button $name" "$box" 3
done < <(accessible tree)

step "the result lines"
if accessible tree | grep -q '^push button|Stay|.*|enabled$'; then
    accessible press "push button" "Stay" || fail "Stay could not be pressed"
    sleep 1
fi
finished="$screenshots/dark-finished-hand.png"
import -window root "$finished"
read -r x y _ _ <<<"$(box_of panel "Card table")"
# The strip right of the cards and left of the buttons, where the lines are written.
check_contrast "$finished" "result lines" "$((x + 369)) $((y + 45)) 119 100"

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
