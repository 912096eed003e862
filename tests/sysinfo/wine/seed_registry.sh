#!/bin/sh
# Seeds the registry of the test run's Wine prefix with Wine's own reg.exe, and puts a program of
# ours where the registry says the system information tool lies: MSINFO32.EXE in a folder whose
# path holds spaces. seeded_registry.h holds what the tests expect of this.
#   seed_registry.sh WINE_SH PROGRAM
set -eu
wine=$1
program=$2

add() {
    "$wine" run reg add "$1" /v "$2" /t "$3" /d "$4" /f /reg:64 >/dev/null
}

tests='HKLM\SOFTWARE\Krandel Tests'
add "$tests" Tool REG_SZ 'C:\Program Files\Krandel Tests\tool.exe'
add "$tests" Count REG_DWORD 258
add "$tests" TooLong REG_SZ "$(printf '%01024d' 0 | tr 0 x)"
add 'HKLM\SOFTWARE\Microsoft\Shared Tools Location' MSINFO REG_SZ \
    'C:\Program Files\Krandel Tests\System Information'

folder="$WINEPREFIX/drive_c/Program Files/Krandel Tests/System Information"
mkdir -p "$folder"
cp "$program" "$folder/MSINFO32.EXE"
