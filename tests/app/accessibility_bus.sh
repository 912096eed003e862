# A session bus with the accessibility registry, for a session sourced before this file; the
# program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 joins it, and $accessible reads and
# presses its controls (see accessible.py).

accessible="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/accessible.py"

describe_session() {
    echo "--- accessible objects"
    $accessible tree
}

dbus-daemon --session --nofork --address="unix:path=$session_dir/bus" \
    >"$session_dir/dbus.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -S "$session_dir/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/bus"
# The registry must be up before the program starts, or the program never joins it.
$accessible tree >/dev/null || fail "the accessibility registry did not start"

