# Helpers for end-to-end tests that meet the program as a screen reader does: the accessibility
# bus with its registry, and Orca. Source this after x_session.sh, inside dbus-run-session; the
# bus and everything it starts end with the session.

registered_events() {
    timeout 10 dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents
}

a11y_address() {
    timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' '
}

# Programs read this when they start to decide whether to expose themselves; Orca sets it too.
enable_accessibility() {
    timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "could not switch accessibility on"
}

# Reads the table window through AT-SPI into $session_dir/table.json and tests it with a jq
# expression; what was wrong with the table goes to table.log, which a failure shows. Debian's
# own Python has the AT-SPI bindings, whatever else is first on the path.
a11y_helpers=$(dirname "${BASH_SOURCE[0]}")
table_shows() {
    timeout 20 /usr/bin/python3 "$a11y_helpers/accessible_table.py" >"$session_dir/table.json" \
        2>"$session_dir/table.log" && jq -e "$1" "$session_dir/table.json" >/dev/null
}

focus_is() {
    timeout 20 /usr/bin/python3 "$a11y_helpers/accessible_table.py" --focused \
        >"$session_dir/focused.log" && grep -qx "$1" "$session_dir/focused.log"
}

step "starting the accessibility bus and its registry"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/a11y-bus.log" 2>&1 &
session_pids+=($!)
wait_for 10 a11y_address || fail "the accessibility bus did not start"
a11y_bus=$(a11y_address)
# The first call starts the registry.
wait_for 10 registered_events || fail "the accessibility registry did not start"

# Orca without speech or braille, writing what it would say into its debug log. The log is
# written out in full only when Orca ends, so it is read after stop_orca.
orca_log="$session_dir/orca-debug.txt"
start_orca() {
    step "starting Orca"
    orca -u "$session_dir/orca-settings" -d speech -d braille --debug-file="$orca_log" \
        >"$session_dir/orca.log" 2>&1 &
    orca_pid=$!
    session_pids+=("$orca_pid")
    # Orca is listening once it has asked for the events it speaks from.
    local event
    for event in Window:Activate Object:StateChanged:Focused Object:StateChanged:Showing; do
        wait_for 30 listened_for "$event" || fail "Orca did not start listening for $event"
    done
}

listened_for() {
    registered_events | grep -q "\"$1"
}

stop_orca() {
    step "stopping Orca"
    kill -TERM "$orca_pid"
    local tries=100
    while kill -0 "$orca_pid" 2>/dev/null && ((tries-- > 0)); do
        sleep 0.1
    done
    kill -0 "$orca_pid" 2>/dev/null && fail "Orca did not stop"
    wait "$orca_pid" 2>/dev/null
}
