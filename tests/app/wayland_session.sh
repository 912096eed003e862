# A private Wayland compositor (Weston, headless, so with neither screen nor seat) and a session
# bus with the accessibility registry, through which the test drives the program. Source this
# file with the output's scale as its argument; it cleans up after itself on exit.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
output_scale=$1
accessible="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/accessible.py"

describe_session() {
    echo "--- accessible objects"
    $accessible tree
}

# A flat background, no panel and no animations: the window is the only thing on the screen,
# drawn at once.
cat >"$session_dir/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff303030
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI

socket="wayland-$(basename "$session_dir")"
# --debug lets weston-screenshooter take pictures.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --debug \
    --width=1024 --height=768 --scale="$output_scale" --config="$session_dir/weston.ini" \
    >"$session_dir/weston.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"
export WAYLAND_DISPLAY="$socket"

dbus-daemon --session --nofork --address="unix:path=$session_dir/bus" \
    >"$session_dir/dbus.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -S "$session_dir/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/bus"
# The registry must be up before the program starts, or the program never joins it.
$accessible tree >/dev/null || fail "the accessibility registry did not start"

# Takes a picture of the whole output into the named file.
screenshot() {
    local folder
    folder=$(mktemp -d -p "$session_dir")
    (cd "$folder" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || fail "no screenshot"
    mv "$folder"/*.png "$1" || fail "weston-screenshooter wrote nothing"
    rmdir "$folder"
}
