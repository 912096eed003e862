#!/usr/bin/env bash
# Installs Krandel into a fresh prefix and starts it the way the desktop does, through its entry's
# launcher, from the root folder: the table must come up with its cards, at 100 % and at 200 %.
build=$1
app_id=$2
screenshots=$3
source "$(dirname "$0")/../app/x_session.sh"
source "$(dirname "$0")/install_copy.sh"
mkdir -p "$screenshots"

prefix="$session_dir/prefix"
install_copy "$build" "$prefix" "$session_dir/install.log"

programs=$(cd "$prefix" && find . -type f -perm -u+x | sort | tr '\n' ' ')
[ "$programs" = "./games/krandel ./lib/krandel/krandel " ] ||
    fail "the installed programs are: $programs"
diff <(ls "$build/cards") <(ls "$prefix/share/krandel/cards") ||
    fail "the installed card folder differs from the built one"
[ "$(ls "$prefix/share/krandel/cards" | wc -l)" -eq 53 ] || fail "not 53 card bitmaps"

launcher=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
[ "$launcher" = "$prefix/games/krandel" ] || fail "the desktop entry runs '$launcher'"
[ -s "$prefix/share/man/man6/krandel.6.gz" ] || fail "no manual page in share/man/man6"

# The launcher hands its arguments on.
version=$(cd / && "$launcher" --version) || fail "the launcher's --version ended with $?"
[[ "$version" == "Krandel "* ]] || fail "the launcher's --version printed '$version'"
(cd / && "$launcher" --no-such-option 2>/dev/null)
[ $? -eq 1 ] || fail "the launcher did not pass an unknown option on"

# Pixels near a colour in a picture of the window: the card back's navy, the card faces' white.
count_near() {
    convert "$1" -fuzz "$2" -transparent "$3" -alpha extract -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# start_table SCALE: starts the launcher from / and leaves the table's window id in $window.
start_table() {
    (cd / && QT_SCALE_FACTOR=$1 exec "$launcher") >"$session_dir/krandel-$1.log" 2>&1 &
    krandel_pid=$!
    wait_for 15 sh -c "xdotool search --onlyvisible --name '^Krandel\$' | grep -q ." ||
        fail "no Krandel window at scale $1"
    window=$(visible_window Krandel)
    sleep 0.5
    [ "$(readlink "/proc/$krandel_pid/exe")" = "$prefix/lib/krandel/krandel" ] ||
        fail "the launcher did not hand over to the installed program"
    [ "$(readlink "/proc/$krandel_pid/cwd")" = "$prefix/share/krandel/cards" ] ||
        fail "the program runs in $(readlink "/proc/$krandel_pid/cwd")"
}

stop_table() {
    kill "$krandel_pid"
    wait "$krandel_pid" 2>/dev/null
}

declare -A width
for scale in 1 2; do
    start_table $scale
    shot="$screenshots/installed-table-at-${scale}x.png"
    import -window "$window" "$shot"
    width[$scale]=$(identify -format '%w' "$shot")
    # The cover over the hole card is 71 x 87 pixels inside its border at 100 %: about half of
    # it is navy. Three faces show at least as much white again.
    area=$((scale * scale))
    navy=$(count_near "$shot" 25% '#000080')
    white=$(count_near "$shot" 2% white)
    ((navy > 1500 * area)) || fail "no card back at scale $scale ($navy navy pixels)"
    ((white > 5000 * area)) || fail "no card faces at scale $scale ($white white pixels)"
    stop_table
done
((width[2] >= 2 * width[1] - 4)) ||
    fail "at 200 % the window is ${width[2]} pixels wide, at 100 % ${width[1]}"
echo "1 passed, 0 failed"
