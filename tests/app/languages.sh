#!/usr/bin/env bash
# Starts Krandel in each way a desktop names its language and opens the About box through the
# Help menu by the access keys of that language: the box's caption shows the language it speaks.
# English, and a language Krandel lacks, read as written. Each run plays a hand first; in each
# language Krandel speaks it also asks for the system information tool where there is none, and
# starts once more where there are no cards. Screenshots show the table with the About box, and
# both messages.
program=$1
cards=$2
screenshots=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"

# Whether this many visible windows are captioned "Krandel": the table and message boxes.
krandels_shown() {
    [ "$(xdotool search --onlyvisible --name '^Krandel$' | wc -l)" -eq "$1" ]
}

# Whether a visible window has exactly this caption, read as UTF-8: xdotool matches the legacy
# window name, in which an accented letter is not the one written here.
caption_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name 'Krandel'); do
        [ "$(xprop -id "$id" -notype _NET_WM_NAME)" = "_NET_WM_NAME = \"$1\"" ] && return 0
    done
    return 1
}

stop_krandel() {
    kill "$krandel_pid"
    wait "$krandel_pid" 2>/dev/null
}

# The shot's name, the environment, the Help menu's access key, the About item's and the About
# box's caption. Krandel is left running with the About box open.
open_about() {
    local name=$1 environment=$2 help_key=$3 about_key=$4 caption=$5
    step "$name: $environment"
    # No system information tool on the way: asked for, it is unavailable.
    # shellcheck disable=SC2086 # the environment is a list of assignments
    start_krandel "$cards" PATH="$session_dir/no-tools" $environment
    krandels_shown 1 || fail "not one Krandel window with $environment"
    # Hit Me has the focus: Tab and Space press Stay, and the result lines are written.
    xdo windowactivate --sync "$window" key Tab space
    sleep 0.3
    xdo key --clearmodifiers "alt+$help_key"
    sleep 0.3
    xdo key "$about_key"
    wait_for 10 caption_shown "$caption" || fail "no '$caption' box with $environment"
    sleep 0.5
    import -window root "$screenshots/$name.png"
}

# As open_about, then both messages.
check_language() {
    local name=$1 environment=$2
    open_about "$@"
    # System Info has the access key S in every language.
    xdo key --clearmodifiers alt+s
    wait_for 10 krandels_shown 2 || fail "no message that the tool is unavailable with $environment"
    sleep 0.3
    import -window root "$screenshots/$name-no-system-information.png"
    stop_krandel

    # shellcheck disable=SC2086
    start_krandel "$session_dir" $environment
    krandels_shown 1 || fail "no message about the missing cards with $environment"
    import -window root "$screenshots/$name-no-cards.png"
    stop_krandel
}

check_language english-c "LANG=C" h a "About Krandel"
check_language english-us "LANG=en_US.UTF-8" h a "About Krandel"
check_language german "LANG=de_DE.UTF-8" h b "Über Krandel"
check_language french "LANG=fr_FR.UTF-8" a p "À propos de Krandel"
check_language spanish "LANG=es_ES.UTF-8" y a "Acerca de Krandel"

# The other ways of naming the language, and the order of preference.
open_about german-language "LANGUAGE=de" h b "Über Krandel" && stop_krandel
open_about french-messages "LC_MESSAGES=fr_FR.UTF-8" a p "À propos de Krandel" && stop_krandel
open_about spanish-all "LC_ALL=es_ES.UTF-8 LANG=de_DE.UTF-8" y a "Acerca de Krandel" && stop_krandel
open_about english-first "LANGUAGE=en:de LANG=de_DE.UTF-8" h a "About Krandel" && stop_krandel
open_about unknown-language "LANG=ja_JP.UTF-8" h a "About Krandel" && stop_krandel
echo "1 passed, 0 failed"
