#!/usr/bin/env bash
# Starts Krandel in each way a desktop names its language and, by the access keys of that
# language, opens the Statistics window through the File menu and the About box through the Help
# menu: their captions show the language it speaks. English, and a language Krandel lacks, read
# as written. Each run plays a hand of deal 1 first; in each language Krandel speaks it also asks
# for the system information tool where there is none, and starts once more where there are no
# cards.
# Screenshots show the table with its result and each menu open, the Statistics window, the table
# with the About box, and both messages.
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

# The server may show a window for a moment after its program has ended; the next start must not
# take it for its own.
stop_krandel() {
    kill "$krandel_pid"
    wait "$krandel_pid" 2>/dev/null
    wait_for 10 krandels_shown 0 || fail "Krandel's windows outlived it"
}

caption_gone() {
    ! caption_shown "$1"
}

# Gives each key name a key of its own on the server's keyboard, for good. xdotool lends a key to
# a name the keyboard lacks only for the moment of pressing it, and on a busy machine the program
# reads the press after the key was taken back, as another letter.
bind_keys() {
    local name codes
    read -r -a codes <<<"$(xmodmap -pke | awk 'NF == 3 && $1 == "keycode" {print $2}' | tail -n "$#" | tr '\n' ' ')"
    [ "${#codes[@]}" -eq "$#" ] || fail "no free keys for $*"
    for name in "$@"; do
        xmodmap -e "keycode ${codes[0]} = $name" || fail "cannot bind $name"
        codes=("${codes[@]:1}")
    done
    sleep 0.5
}

# The shot's name, the environment, then the access keys and captions of the language: the Help
# menu's, the About item's and the About box's caption; the File menu's, the Statistics item's and
# the Statistics window's caption. Keys are X key names, such as Cyrillic_i. Krandel is left
# running with the About box open.
open_about() {
    local name=$1 environment=$2 help_key=$3 about_key=$4 caption=$5 file_key=$6 statistics_key=$7
    local statistics_caption=$8 table
    step "$name: $environment"
    # No system information tool on the way: asked for, it is unavailable. Deal 1 leaves a hand to
    # play (the 4 of clubs and the Ace of hearts against a King), where a random deal may be a
    # two-card 21 whose only button is New Game, which the keys below would press.
    # shellcheck disable=SC2086 # the environment is a list of assignments
    start_krandel "$cards" PATH="$session_dir/no-tools" $environment -- --deal 1
    krandels_shown 1 || fail "not one Krandel window with $environment"
    table=$window
    # Hit Me has the focus: Tab and Space press Stay, and the result lines are written.
    xdo windowactivate --sync "$table" key Tab space
    sleep 0.3
    xdo key --clearmodifiers "alt+$file_key"
    sleep 0.3
    import -window root "$screenshots/$name-file-menu.png"
    xdo key "$statistics_key"
    wait_for 10 caption_shown "$statistics_caption" ||
        fail "no '$statistics_caption' window with $environment"
    sleep 0.5
    import -window root "$screenshots/$name-statistics.png"
    # The window opens with the focus; Esc closes it.
    xdo key Escape
    wait_for 10 caption_gone "$statistics_caption" ||
        fail "Esc left the '$statistics_caption' window open with $environment"

    xdo windowactivate --sync "$table" key --clearmodifiers "alt+$help_key"
    sleep 0.3
    import -window root "$screenshots/$name-help-menu.png"
    xdo key "$about_key"
    wait_for 10 caption_shown "$caption" || fail "no '$caption' box with $environment"
    sleep 0.5
    import -window root "$screenshots/$name.png"
}

# check_language NAME ENVIRONMENT SYSTEM-INFO-KEY WORDS...: as open_about NAME ENVIRONMENT
# WORDS..., then both messages; the key is the About box's access key for System Info.
check_language() {
    local name=$1 environment=$2 system_information_key=$3
    open_about "$name" "$environment" "${@:4}"
    xdo key --clearmodifiers "alt+$system_information_key"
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

# What each language calls the windows opened, after the access keys that open them, as
# open_about takes them.
english=(h a "About Krandel" f s "Krandel Statistics")
german=(h b "Über Krandel" s s "Krandel-Statistik")
french=(a p "À propos de Krandel" j s "Statistiques de Krandel")
spanish=(y a "Acerca de Krandel" j e "Estadísticas de Krandel")
italian=(a i "Informazioni su Krandel" p s "Statistiche di Krandel")
portuguese=(a s "Sobre o Krandel" j e "Estatísticas do Krandel")
dutch=(h o "Over Krandel" s s "Krandel-statistieken")
polish=(c o "O programie Krandel" g s "Statystyki gry Krandel")
russian=(Cyrillic_es Cyrillic_o "О программе Krandel" Cyrillic_i Cyrillic_es "Статистика Krandel")
japanese=(h a "Krandel について" g s "Krandel の統計")
chinese=(h a "关于 Krandel" g s "Krandel 统计")

check_language english-c "LANG=C" s "${english[@]}"
check_language english-us "LANG=en_US.UTF-8" s "${english[@]}"
check_language german "LANG=de_DE.UTF-8" s "${german[@]}"
check_language french "LANG=fr_FR.UTF-8" s "${french[@]}"
check_language spanish "LANG=es_ES.UTF-8" s "${spanish[@]}"
check_language italian "LANG=it_IT.UTF-8" s "${italian[@]}"
check_language portuguese-brazil "LANG=pt_BR.UTF-8" s "${portuguese[@]}"
check_language dutch "LANG=nl_NL.UTF-8" s "${dutch[@]}"
check_language polish "LANG=pl_PL.UTF-8" s "${polish[@]}"
bind_keys Cyrillic_es Cyrillic_o Cyrillic_i
check_language russian "LANG=ru_RU.UTF-8" Cyrillic_es "${russian[@]}"
check_language japanese "LANG=ja_JP.UTF-8" s "${japanese[@]}"
check_language chinese "LANG=zh_CN.UTF-8" s "${chinese[@]}"

# The other ways of naming the language, and the order of preference.
open_about german-language "LANGUAGE=de" "${german[@]}" && stop_krandel
open_about french-messages "LC_MESSAGES=fr_FR.UTF-8" "${french[@]}" && stop_krandel
open_about spanish-all "LC_ALL=es_ES.UTF-8 LANG=de_DE.UTF-8" "${spanish[@]}" && stop_krandel
open_about english-first "LANGUAGE=en:de LANG=de_DE.UTF-8" "${english[@]}" && stop_krandel
open_about unknown-language "LANG=ko_KR.UTF-8" "${english[@]}" && stop_krandel
# Brazilian Portuguese speaks for Portugal too.
open_about portuguese-portugal "LANG=pt_PT.UTF-8" "${portuguese[@]}" && stop_krandel
# Simplified Chinese speaks for Chinese in Simplified characters, not for Taiwan's Traditional ones.
open_about chinese-language "LANGUAGE=zh LANG=C.UTF-8" "${chinese[@]}" && stop_krandel
open_about chinese-traditional "LANG=zh_TW.UTF-8" "${english[@]}" && stop_krandel
# At twice the size the Japanese texts stay legible and in their places.
open_about japanese-200 "LANG=ja_JP.UTF-8 QT_SCALE_FACTOR=2" "${japanese[@]}" && stop_krandel
echo "1 passed, 0 failed"
