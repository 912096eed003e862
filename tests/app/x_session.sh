# Helpers for end-to-end tests: a private X server with openbox, and waits that always end.
# Source this file; it sets DISPLAY and cleans up after itself on exit.

set -u

fail() {
    echo "FAIL: $*" >&2
    for log in "$session_dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    { echo "--- windows"; xwininfo -root -tree | grep -v 'has no name'; } >&2 2>/dev/null
    exit 1
}

# Polls a command every 0.1 s until it succeeds or the seconds run out.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Says what the test is doing, so that a failure or a time-out shows how far it got.
step() {
    echo "-- $*"
}

# xdotool with a time limit: some of its waits never end if the window manager disagrees.
xdo() {
    timeout 10 xdotool "$@" || fail "xdotool $* failed or did not finish"
}

session_pids=()
cleanup_session() {
    local pid
    for pid in "${session_pids[@]}" $(jobs -p); do
        kill "$pid" 2>/dev/null
    done
    sleep 0.2
    for pid in "${session_pids[@]}" $(jobs -p); do
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$session_dir"
}

session_dir=$(mktemp -d)
trap cleanup_session EXIT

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

export HOME="$session_dir/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$session_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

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
