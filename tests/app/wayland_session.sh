# A private Wayland compositor (Weston, headless, so with neither screen nor seat) and the
# accessibility bus, through which the test drives the program. Source this file with the
# output's scale as its argument; it cleans up after itself on exit.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
output_scale=$1

# Qt's Wayland platform starts Mesa's EGL to learn whether it may draw the window's decoration, and
# Mesa loads a graphics driver for it that it unloads again before a sanitizer build reports its
# leaks. The driver's frames are nameless by then, and the fast unwinder stops at the first of them;
# the slow one goes on to Mesa's libEGL_mesa, still loaded, which the leak suppressions name.
# Programs built without the sanitizers ignore this.
export LSAN_OPTIONS="fast_unwind_on_malloc=0:malloc_context_size=64${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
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

source "$(dirname "${BASH_SOURCE[0]}")/accessibility_bus.sh"

# Takes a picture of the whole output into the named file.
screenshot() {
    local folder
    folder=$(mktemp -d -p "$session_dir")
    (cd "$folder" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || fail "no screenshot"
    mv "$folder"/*.png "$1" || fail "weston-screenshooter wrote nothing"
    rmdir "$folder"
}
