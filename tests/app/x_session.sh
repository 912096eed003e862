# A private X server with openbox for end-to-end tests. Source this file; it sets DISPLAY and
# cleans up after itself on exit.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

describe_windows() {
    echo "--- windows"
    xwininfo -root -tree | grep -v 'has no name'
}
session_describers+=(describe_windows)

# xdotool with a time limit: some of its waits never end if the window manager disagrees.
xdo() {
    timeout 10 xdotool "$@" || fail "xdotool $* failed or did not finish"
}

# Xvfb picks a free display itself and writes its number to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$session_dir/xvfb.log" 2>&1 &
session_pids+=($!)
read -r -t 10 display_number <&3 || fail "Xvfb did not start"
exec 3>&-
export DISPLAY=":$display_number"
# A key pressed through xdotool is held as long as a busy machine takes to let it go, long enough
# to repeat; a test presses keys, it never holds them.
xset r off || fail "cannot switch off key repeat"

# Openbox runs the start-up command once it is ready to manage windows; a window mapped before
# that can be left unmanaged and unmapped.
openbox --sm-disable --startup "touch $session_dir/openbox-ready" >"$session_dir/openbox.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -e "$session_dir/openbox-ready" || fail "openbox did not start"

# The visible top-level window with exactly this title.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits for the table that follows the one given (a new game's) and makes it $window. Between
# the two tables there may be none at all.
wait_for_next_table() {
    local old=$1
    wait_for 10 sh -c "id=\$(xdotool search --onlyvisible --name '^Krandel\$' | head -n 1);
        [ -n \"\$id\" ] && [ \"\$id\" != $old ]" || fail "no fresh table followed the old one"
    window=$(visible_window Krandel)
}

# The outer frame of a client window as "left top width height", from the window manager's
# frame extents.
outer_frame() {
    local id=$1 x y w h extents l r t b
    # Without a window xwininfo would wait for one to be clicked.
    [ -n "$id" ] || fail "no window to measure"
    eval "$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF}
        /^  Width/ {print "w=" $NF}
        /^  Height/ {print "h=" $NF}')"
    extents=$(xprop -id "$id" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The frame a first run opens with: the default of 1000, 1000, 8520 and 3975 twips, grown where
# the window's least size, that of the menu bar, the table and the status bar, needs more with the
# window manager's decoration around it.
first_run_frame() {
    local id=$1 least_width least_height l r t b
    read -r least_width least_height < <(xprop -id "$id" WM_NORMAL_HINTS |
        awk '/minimum size/ { print $5, $7 }')
    read -r l r t b <<<"$(xprop -id "$id" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    local width=$((least_width + l + r)) height=$((least_height + t + b))
    echo "67 67 $((width > 568 ? width : 568)) $((height > 265 ? height : 265))"
}

# The outer frame of $window once it has left the frame given, within five seconds, and then held
# still for 0.3 s, so that the program has it too: a busy window manager may move a window in
# more than one step.
frame_moved_from() {
    local tries=50 frame settled
    while ((tries-- > 0)); do
        frame=$(outer_frame "$window")
        if [ "$frame" != "$1" ]; then
            while ((tries-- > 0)); do
                sleep 0.3
                settled=$(outer_frame "$window")
                if [ "$settled" = "$frame" ]; then
                    echo "$settled"
                    return 0
                fi
                frame=$settled
            done
            break
        fi
        sleep 0.1
    done
    fail "the window stayed at '$1', or never came to rest"
}

# start_krandel FOLDER [VARIABLE=VALUE ...] [-- ARGUMENT ...]: starts the program in the folder,
# with these added to its environment and given these arguments, and waits for its first window,
# the table or a message box, as $window. A script's background job starts with SIGINT ignored,
# which the program would keep; a terminal gives it the default.
start_krandel() {
    local folder=$1 environment=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    step "starting Krandel $*"
    (cd "$folder" && exec env --default-signal=INT "${environment[@]}" "$program" "$@") \
        >"$session_dir/krandel.log" 2>&1 &
    krandel_pid=$!
    # A build with the sanitizers can take its time.
    wait_for 30 sh -c "xdotool search --onlyvisible --name '^Krandel\$' | grep -q ." ||
        fail "no Krandel window"
    window=$(visible_window Krandel)
    # The frame settles once the window manager has decorated the window.
    sleep 0.5
}

# wait_for_krandel_exit HOW [STATUS]: waits up to ten seconds for the program to end; fails
# unless it ended with the status given, or 0.
wait_for_krandel_exit() {
    local how=$1 expected=${2:-0} tries=100 status
    while kill -0 "$krandel_pid" 2>/dev/null && ((tries-- > 0)); do
        sleep 0.1
    done
    kill -0 "$krandel_pid" 2>/dev/null && fail "$how did not end the program"
    wait "$krandel_pid"
    status=$?
    [ "$status" -eq "$expected" ] || fail "Krandel exited with status $status after $how"
}

# The settings file holds this outer frame, "left top width height" in pixels; it stores twips,
# fifteen to a pixel.
# frame_stored FRAME: whether the settings file holds this outer frame as the window's place.
frame_stored() {
    local settings="$XDG_CONFIG_HOME/Krandel/Krandel.conf" left top width height pair
    local twips_per_pixel=15
    read -r left top width height <<<"$1"
    for pair in "MainLeft=$((left * twips_per_pixel))" "MainTop=$((top * twips_per_pixel))" \
        "MainWidth=$((width * twips_per_pixel))" "MainHeight=$((height * twips_per_pixel))"; do
        grep -qx "$pair" "$settings" 2>/dev/null || return 1
    done
}

stored_frame_is() {
    frame_stored "$1" || fail "expected the frame $1 in $(cat "$XDG_CONFIG_HOME/Krandel/Krandel.conf")"
}
