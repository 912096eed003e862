# What every end-to-end session shares: a private folder, a home inside it, waits that always
# end, and the clean-up of every process the session started. Source this file.

set -u

# What each layer of the session adds to a failure's report: functions that print what it knows.
session_describers=()
fail() {
    echo "FAIL: $*" >&2
    for log in "$session_dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    local describe
    for describe in "${session_describers[@]}"; do
        "$describe" >&2 2>/dev/null
    done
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

# The servers the session started; children they started on their own are ended before them.
session_pids=()
cleanup_session() {
    local pid pids=()
    for pid in "${session_pids[@]}"; do
        pids+=($(ps -o pid= --ppid "$pid") "$pid")
    done
    pids+=($(jobs -p))
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    sleep 0.2
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$session_dir"
}

session_dir=$(mktemp -d)
trap cleanup_session EXIT

export HOME="$session_dir/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$session_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
# No D-Bus but one the session starts itself (accessibility_bus.sh). Unset, the address would
# send D-Bus clients to the desktop's bus, or have them launch one of their own that outlives the
# test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The program speaks the system's language; the tests drive it by its English access keys unless
# they name a language themselves.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
