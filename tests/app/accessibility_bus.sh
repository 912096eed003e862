# The accessibility bus of a desktop with accessibility switched on, for the session sourced
# before this file: a session bus of the session's own, which starts the accessibility bus and its
# registry when first asked, as a desktop's does. Programs started afterwards join it; `accessible`
# reads and drives them (see accessible.py), as a screen reader such as Orca does. Everything here
# ends with the session.

accessibility_helpers=$(dirname "${BASH_SOURCE[0]}")

# Debian's own Python has the AT-SPI bindings, whatever else is first on the path. A program that
# stops answering would hold a reader for ever.
accessible() {
    timeout 20 /usr/bin/python3 "$accessibility_helpers/accessible.py" "$@"
}

describe_accessible_objects() {
    echo "--- accessible objects"
    accessible tree
}
session_describers+=(describe_accessible_objects)

# Reads the table window into $session_dir/table.json and tests it with a jq expression; what was
# wrong with the table goes to table.log, which a failure shows.
table_shows() {
    accessible table >"$session_dir/table.json" 2>"$session_dir/table.log" &&
        jq -e "$1" "$session_dir/table.json" >/dev/null
}

focus_is() {
    accessible focused >"$session_dir/focused.log" && grep -qx "$1" "$session_dir/focused.log"
}

# The accessibility bus's address; asked for the first time, the session bus starts the bus.
accessibility_bus_address() {
    timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}

# The events that screen readers have asked the registry for; the first call starts the registry.
registered_events() {
    timeout 10 dbus-send --bus="$accessibility_bus" --print-reply \
        --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.a11y.atspi.Registry.GetRegisteredEvents
}

step "starting a session bus, the accessibility bus and its registry"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$session_dir/dbus.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -S "$session_dir/bus" || fail "the session bus did not start"
wait_for 10 accessibility_bus_address || fail "the accessibility bus did not start"
accessibility_bus=$(accessibility_bus_address | tr -d ' ')
[ -n "$accessibility_bus" ] || fail "the accessibility bus has no address"
# The registry must be up before a program starts, or the program never joins it.
wait_for 10 registered_events || fail "the accessibility registry did not start"
# Programs read this as they start to decide whether to expose themselves.
timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "could not switch accessibility on"
