#!/usr/bin/env bash
# Krandel on Wayland, where the program learns neither the window's position nor sets it: it opens
# at the stored size, keeps that size over New Game, and on File > Exit stores the size and leaves
# the stored position alone. The screenshots must show the very cards the program says it dealt,
# drawn from the full bitmaps at the output's scale.
program=$1
cards=$2
probe=$3
screenshots=$4
scale=$5
source "$(dirname "$0")/wayland_session.sh" "$scale"
mkdir -p "$screenshots"

# 600 by 300 pixels, written as no program would write them, so that a stored value shows that
# it was stored again.
settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf"
mkdir -p "$(dirname "$settings")"
printf '[Settings]\nMainLeft=2003\nMainTop=1498\nMainWidth=9004\nMainHeight=4496\n' >"$settings"

# The line of the table window in the accessible tree.
table_frame() {
    accessible tree | grep '^frame|Krandel|'
}

step "starting Krandel at scale $scale"
(cd "$cards" && QT_QPA_PLATFORM=wayland exec "$program") \
    >"$session_dir/krandel.log" 2>&1 &
krandel_pid=$!
wait_for 15 table_frame || fail "no Krandel window"

# Screenshot of the table as "name device-width device-height device-left device-top": the window
# is everything on the output that is not its background.
shoot_table() {
    local file="$screenshots/$1-at-${scale}x.png"
    sleep 1 # the first frame
    screenshot "$file"
    echo "$file $(convert "$file" -trim -format '%w %h %[fx:page.x] %[fx:page.y]' info:)"
}

# Every card the program says is on the table, found in the screenshot where the program says it
# lies and compared with its bitmap. Pictures fill the box inside a one-pixel border; a card
# shows only the part left of its right neighbour.
check_cards() {
    local file=$1 frame_left=$2 frame_top=$3 frame_width=$4 frame_height=$5
    local tree client_x client_y client_w client_h side top
    tree=$(accessible tree)
    read -r client_x client_y client_w client_h <<<"$(grep '^frame|Krandel|' <<<"$tree" | cut -d'|' -f4)"
    # The decoration the program draws itself: as wide at the sides as at the bottom.
    side=$(((frame_width - client_w * scale) / 2))
    top=$((frame_height - client_h * scale - side))
    local checked=0 role name path box x y w h bitmap visible other ox oy ow oh rank suit distances
    while IFS='|' read -r role name path box _; do
        [ "$role" = image ] || continue
        read -r x y w h <<<"$box"
        if [ "$name" = "Face-down card" ]; then
            bitmap=cardback.bmp
        else
            read -r rank suit <<<"${name/ of / }"
            case $rank in Ace) rank=A ;; Jack) rank=J ;; Queen) rank=Q ;; King) rank=K ;; esac
            bitmap="$rank$suit.bmp"
        fi
        visible=$((w - 2))
        while IFS='|' read -r _ _ _ other _; do
            read -r ox oy ow oh <<<"$other"
            if ((oy == y && ox > x && ox - x - 1 < visible)); then
                visible=$((ox - x - 1))
            fi
        done < <(grep '^image|' <<<"$tree")
        distances=$("$probe" likeness "$file" "$scale" \
            $((frame_left + side + (x + 1 - client_x) * scale)) \
            $((frame_top + top + (y + 1 - client_y) * scale)) \
            $((w - 2)) $((h - 2)) "$visible" $((h - 2)) "$cards/$bitmap") ||
            fail "$name could not be measured"
        read -r straight upscaled <<<"$distances"
        echo "   $name: differs by $straight from its bitmap, by $upscaled from a blurry copy"
        # Drawn by the program's own scaling the right card differs by up to about 10, the
        # nearest wrong one by 40 or more.
        awk -v s="$straight" 'BEGIN { exit !(s < 20) }' ||
            fail "$name is not shown where the program says it is ($straight)"
        if ((scale > 1)); then
            awk -v s="$straight" -v u="$upscaled" 'BEGIN { exit !(s < 0.7 * u) }' ||
                fail "$name is drawn blurred at scale $scale ($straight against $upscaled)"
        fi
        checked=$((checked + 1))
    done <<<"$tree"
    # Two player cards, the dealer's up card and the cover; a two-card 21 also turns the dealer's.
    ((checked >= 4)) || fail "only $checked cards on the table"
}

check_frame() {
    local file width height left top
    read -r file width height left top <<<"$(shoot_table "$1")"
    [ "$width $height" = "$((600 * scale)) $((300 * scale))" ] ||
        fail "the $1 window is ${width}x$height device pixels, not 600x300 at scale $scale"
    check_cards "$file" "$left" "$top" "$width" "$height"
}

step "the first window"
check_frame first
first=$(table_frame)

step "New Game"
accessible press "push button" "New Game" || fail "New Game could not be pressed"
another_table_frame() {
    table_frame | grep -vqF "$first"
}
wait_for 10 another_table_frame ||
    fail "New Game brought no fresh window"
kill -0 "$krandel_pid" || fail "the program ended on New Game"
check_frame new-game

step "File > Exit"
accessible press "menu item" "Exit" || fail "File > Exit could not be chosen"
wait_for 10 sh -c "! kill -0 $krandel_pid" || fail "File > Exit did not end the program"
wait "$krandel_pid" || fail "Krandel exited with status $?"

for pair in MainLeft=2003 MainTop=1498 MainWidth=9000 MainHeight=4500; do
    grep -qx "$pair" "$settings" || fail "expected $pair in $(cat "$settings")"
done
echo "1 passed, 0 failed"
