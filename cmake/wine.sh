#!/bin/sh
# Runs the Windows test programs under Wine, in a prefix that lives for one test run:
#   wine.sh boot PREFIX       create a fresh prefix (the run's first step)
#   wine.sh run PROGRAM ARGS  run a program in $WINEPREFIX (the tests' emulator)
#   wine.sh teardown PREFIX   stop the prefix's server and remove the prefix (the run's last step)
set -u

# A crashing program would start Wine's debugger, which can leave it exiting 0; the menu builder
# writes launchers into the home folder; mscoree and mshtml would try to install Mono and Gecko.
export WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d'
export WINEDEBUG=-all
# Console programs need no display, and with none Wine opens no windows of its own.
unset DISPLAY WAYLAND_DISPLAY

boot() {
    teardown "$1" # a run that was killed may have left its prefix behind
    mkdir -p "$(dirname "$1")"
    log=$(mktemp)
    WINEPREFIX=$1 wineboot -i >"$log" 2>&1 </dev/null
    status=$?
    [ $status -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return $status
}

# Output goes to files, not to ctest's pipes: the wineserver that Wine starts inherits them and
# would hold them open for seconds after the program has ended.
run() {
    : "${WINEPREFIX:?must name the prefix of this test run}"
    out=$(mktemp)
    err=$(mktemp)
    wine "$@" >"$out" 2>"$err" </dev/null
    status=$?
    tr -d '\r' <"$out"
    tr -d '\r' <"$err" >&2
    # Only the low byte of the exception code survives as the exit status, and it can be 0.
    if [ $status -eq 0 ] && grep -q '^wine: Unhandled' "$err"; then
        status=1
    fi
    rm -f "$out" "$err"
    return $status
}

teardown() {
    [ -d "$1" ] || return 0
    WINEPREFIX=$1 wineserver -k 2>/dev/null
    WINEPREFIX=$1 wineserver -w
    rm -rf "$1"
}

command=$1
shift
case $command in
boot | run | teardown) "$command" "$@" ;;
*)
    echo "usage: $0 boot PREFIX | run PROGRAM [ARGS...] | teardown PREFIX" >&2
    exit 2
    ;;
esac
