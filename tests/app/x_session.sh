# A private X server with openbox for end-to-end tests. Source this file; it sets DISPLAY and
# cleans up after itself on exit.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

describe_session() {
    echo "--- windows"
    xwininfo -root -tree | grep -v 'has no name'
}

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

# Openbox runs the start-up command once it is ready to manage windows; a window mapped before
# that can be left unmanaged and unmapped.
openbox --sm-disable --startup "touch $session_dir/openbox-ready" >"$session_dir/openbox.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -e "$session_dir/openbox-ready" || fail "openbox did not start"

# The visible top-level window with exactly this title.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# The outer frame of a client window as "left top width height", from the window manager's
# frame extents.
outer_frame() {
    local id=$1 x y w h extents l r t b
    eval "$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF}
        /^  Width/ {print "w=" $NF}
        /^  Height/ {print "h=" $NF}')"
    extents=$(xprop -id "$id" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
