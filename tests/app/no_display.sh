#!/usr/bin/env bash
# Without a display to open Krandel says so in one line and ends with status 1: no abort, no
# core file. Each case sets up the environment and names what the line must mention.
program=$1
cards=$2
set -u

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"

# An X display number that no server holds: no lock file and no socket for it.
free_display=
for number in $(shuf -i 3000-9000 -n 50); do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
        free_display=":$number"
        break
    fi
done
[ -n "$free_display" ] || { echo "FAIL: no free display number found"; exit 1; }

# An X display whose server takes the connection and never answers, as a hung one does: a
# listener on the display's TCP port that accepts and holds every connection, for a minute at most.
python3 -c '
import random, socket, sys, time
server = socket.socket()
for number in random.sample(range(100, 1000), 50):
    try:
        server.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        pass
else:
    sys.exit(1)
server.listen(4)
print(number, flush=True)
server.settimeout(1)
held = []
ends = time.time() + 60
while time.time() < ends:
    try:
        held.append(server.accept()[0])
    except socket.timeout:
        pass
' >"$work/silent" &
silent_server=$!
trap 'kill $silent_server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -s "$work/silent" ] && break
    sleep 0.1
done
silent_display="127.0.0.1:$(cat "$work/silent")"
[ -s "$work/silent" ] || { echo "FAIL: no port for a silent display"; exit 1; }

# The line is in the system's language: English unless a case names another.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

failures=0
# Nor is there a D-Bus to reach, so that none is looked for or launched.
# what | environment (env arguments) | program arguments | what the line must mention
check() {
    local what=$1 environment=$2 arguments=$3 mention=$4 status lines started=$SECONDS
    # shellcheck disable=SC2086
    (cd "$cards" && ulimit -c 0 &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
            -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
            XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS=disabled: $environment \
            timeout 20 "$program" $arguments) \
        >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    # A few seconds at most, however the display fails.
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$mention" "$work/err" ||
        ((SECONDS - started > 8)) ||
        grep -q 'Reinstalling' "$work/err" || [ -s "$work/out" ]; then
        echo "FAIL: $what: status $status, $lines lines on stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
}

check "no DISPLAY" "" "" "DISPLAY is not set"
check "a DISPLAY with no server" "DISPLAY=$free_display" "" "\"$free_display\""
check "a DISPLAY whose server never answers" "DISPLAY=$silent_display" "" "\"$silent_display\""
check "a display given with -display and no server" "" "-display $free_display" \
    "\"$free_display\""
check "Wayland without a compositor" "QT_QPA_PLATFORM=wayland" "" "$work/runtime/wayland-0"
check "a Wayland session without a compositor or X server" \
    "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=krandel-none" "" "$work/runtime/krandel-none"
check "an unknown platform" "QT_QPA_PLATFORM=nosuchplatform" "" "\"nosuchplatform\""
check "an unknown platform given with -platform" "DISPLAY=$free_display" \
    "-platform nosuchplatform" "\"nosuchplatform\""
check "no DISPLAY, in German" "LANG=de_DE.UTF-8" "" \
    "Krandel kann nicht starten: es ist kein X-Display angegeben, da DISPLAY nicht gesetzt ist. Starten Sie es in einer Desktop-Sitzung oder geben Sie in DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) ein laufendes Display an."
check "no DISPLAY, in Japanese" "LANG=ja_JP.UTF-8" "" \
    "Krandel を起動できません: DISPLAY が設定されていないため、X ディスプレイが指定されていません。デスクトップセッションから起動するか、DISPLAY (X11) または WAYLAND_DISPLAY (Wayland) に動作中のディスプレイを指定してください。"
[ -z "$(ls -A "$work/config" 2>/dev/null)" ] || { echo "FAIL: settings written"; failures=$((failures + 1)); }
echo "$((9 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
