#!/usr/bin/env bash
# Starts Krandel in each way a desktop names its language and opens the About box through the
# Help menu by the access keys of that language: the box's caption shows the language it speaks.
# English, and a language Krandel lacks, read as written. Each run plays a hand first and leaves a
# screenshot of the table and the About box.
program=$1
cards=$2
screenshots=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$screenshots"

# Whether a visible window has exactly this caption, read as UTF-8: xdotool matches the legacy
# window name, in which an accented letter is not the one written here.
caption_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name 'Krandel'); do
        [ "$(xprop -id "$id" -notype _NET_WM_NAME)" = "_NET_WM_NAME = \"$1\"" ] && return 0
    done
    return 1
}

# The shot's name, the environment, the Help menu's access key, the About item's, the caption.
check_language() {
    local name=$1 environment=$2 help_key=$3 about_key=$4 caption=$5
    step "$name: $environment"
    # shellcheck disable=SC2086 # the environment is a list of assignments
    (cd "$cards" && exec env $environment "$program") >"$session_dir/krandel.log" 2>&1 &
    local pid=$!
    wait_for 15 sh -c "xdotool search --onlyvisible --name '^Krandel\$' | grep -q ." ||
        fail "no Krandel window with $environment"
    local window
    window=$(visible_window Krandel)
    sleep 0.5
    # Hit Me has the focus: Tab and Space press Stay, and the result lines are written.
    xdo windowactivate --sync "$window" key Tab space
    sleep 0.3
    xdo key --clearmodifiers "alt+$help_key"
    sleep 0.3
    xdo key "$about_key"
    wait_for 10 caption_shown "$caption" ||
        fail "no '$caption' box with $environment"
    sleep 0.5
    import -window root "$screenshots/$name.png"
    kill "$pid"
    wait "$pid" 2>/dev/null
}

check_language english-c "LANG=C" h a "About Krandel"
check_language english-us "LANG=en_US.UTF-8" h a "About Krandel"
check_language unknown-language "LANG=ja_JP.UTF-8" h a "About Krandel"
check_language english-first "LANGUAGE=en:de LANG=de_DE.UTF-8" h a "About Krandel"
check_language german "LANG=de_DE.UTF-8" h b "Über Krandel"
check_language german-language "LANGUAGE=de" h b "Über Krandel"
check_language french "LANG=fr_FR.UTF-8" a p "À propos de Krandel"
check_language french-messages "LC_MESSAGES=fr_FR.UTF-8" a p "À propos de Krandel"
check_language spanish "LC_ALL=es_ES.UTF-8" y a "Acerca de Krandel"
echo "1 passed, 0 failed"
