#!/usr/bin/env bash
# The real program's help and its complaints about the command line, in the system's language:
# Krandel's own texts and the parser's, which come with Qt's translations. English stays exactly
# as written. No display is needed, nor opened.
program=$1
cards=$2
source "$(dirname "$0")/session.sh"

# answer WHAT ENVIRONMENT STATUS STREAM ARGUMENTS...: runs the program with the environment (env
# arguments) and checks its status, that it wrote to STREAM (out or err) alone, and that this
# matches the expected text on standard input.
answer() {
    local what=$1 environment=$2 status=$3 stream=$4 other
    shift 4
    step "$what"
    cat >"$session_dir/expected"
    # shellcheck disable=SC2086 # the environment is separate words
    (cd "$cards" && exec env -u DISPLAY $environment "$program" "$@") \
        >"$session_dir/out" 2>"$session_dir/err"
    local actual=$?
    [ "$actual" -eq "$status" ] || fail "$what: status $actual, not $status"
    other=$([ "$stream" = out ] && echo err || echo out)
    [ -s "$session_dir/$other" ] && fail "$what: wrote to std$other: $(cat "$session_dir/$other")"
    diff -u "$session_dir/expected" "$session_dir/$stream" ||
        fail "$what: printed something else (above)"
}

answer "English help, byte for byte" "LANG=C.UTF-8" 0 out --help <<'EOF'
Usage: krandel [options]
Krandel: twenty-one against the dealer. Without options it opens the card table.

Options:
  -h, --help       Show this help and exit.
  -v, --version    Show the version and exit.
  --odds           Print the chances of Stay and Hit for the player's cards
                   PLAYER against the dealer's up card DEALER, and exit; for
                   example: krandel --odds 10h,6s 9c
  --deal <number>  Start with the deal of this number, from 1 to 2147483647;
                   its hands are practice, left out of the statistics.
EOF

answer "English first, before German" "LANGUAGE=en:de LANG=de_DE.UTF-8" 1 err --bogus <<'EOF'
krandel: Unknown option 'bogus'.
Usage: krandel [options]
Krandel: twenty-one against the dealer. Without options it opens the card table.

Options:
  -h, --help       Show this help and exit.
  -v, --version    Show the version and exit.
  --odds           Print the chances of Stay and Hit for the player's cards
                   PLAYER against the dealer's up card DEALER, and exit; for
                   example: krandel --odds 10h,6s 9c
  --deal <number>  Start with the deal of this number, from 1 to 2147483647;
                   its hands are practice, left out of the statistics.
EOF

answer "German help" "LANG=de_DE.UTF-8" 0 out --help <<'EOF'
Aufruf: krandel [Optionen]
Krandel: Einundzwanzig gegen die Bank. Ohne Optionen öffnet es den Kartentisch.

Optionen:
  -h, --help       Diese Hilfe zeigen und beenden.
  -v, --version    Die Version zeigen und beenden.
  --odds           Die Chancen für Bleiben und Karte mit den Karten SPIELER
                   gegen die offene Karte BANK der Bank ausgeben und beenden;
                   zum Beispiel: krandel --odds 10h,6s 9c
  --deal <Nummer>  Mit dem Spiel dieser Nummer beginnen, von 1 bis 2147483647;
                   seine Runden sind Übung und zählen nicht in der Statistik.
EOF

answer "German unknown option" "LANG=de_DE.UTF-8" 1 err -x --help <<'EOF'
krandel: Unbekannte Option 'x'.
Aufruf: krandel [Optionen]
Krandel: Einundzwanzig gegen die Bank. Ohne Optionen öffnet es den Kartentisch.

Optionen:
  -h, --help       Diese Hilfe zeigen und beenden.
  -v, --version    Die Version zeigen und beenden.
  --odds           Die Chancen für Bleiben und Karte mit den Karten SPIELER
                   gegen die offene Karte BANK der Bank ausgeben und beenden;
                   zum Beispiel: krandel --odds 10h,6s 9c
  --deal <Nummer>  Mit dem Spiel dieser Nummer beginnen, von 1 bis 2147483647;
                   seine Runden sind Übung und zählen nicht in der Statistik.
EOF

# LANGUAGE comes before LANG, as it does for the game's windows. French puts a no-break space
# before a colon and inside guillemets.
answer "French argument" "LANGUAGE=fr LANG=C.UTF-8" 1 err cards <<'EOF'
krandel : Argument inattendu « cards ».
Utilisation : krandel [options]
Krandel : le vingt-et-un contre le croupier. Sans option, il ouvre la table de jeu.

Options :
  -h, --help       Afficher cette aide et quitter.
  -v, --version    Afficher la version et quitter.
  --odds           Afficher les chances de Rester et de Tirer pour les cartes
                   JOUEUR contre la carte visible CROUPIER du croupier, puis
                   quitter ; par exemple : krandel --odds 10h,6s 9c
  --deal <numéro>  Commencer par la donne de ce numéro, de 1 à 2147483647 ; ses
                   mains sont un entraînement, hors des statistiques.
EOF

answer "Spanish value after --version" "LC_ALL=es_ES.UTF-8" 1 err --version=3 <<'EOF'
krandel: Valor inesperado tras «--version».
Uso: krandel [opciones]
Krandel: veintiuno contra la banca. Sin opciones abre la mesa de juego.

Opciones:
  -h, --help       Mostrar esta ayuda y salir.
  -v, --version    Mostrar la versión y salir.
  --odds           Mostrar las probabilidades de plantarse y de pedir con las
                   cartas JUGADOR contra la carta visible BANCA de la banca, y
                   salir; por ejemplo: krandel --odds 10h,6s 9c
  --deal <número>  Empezar con el reparto de este número, del 1 al 2147483647;
                   sus manos son de práctica y no cuentan en las estadísticas.
EOF

# Cyrillic, Japanese and Chinese reach the terminal as UTF-8.
answer "Russian help" "LANG=ru_RU.UTF-8" 0 out --help <<'EOF'
Использование: krandel [параметры]
Krandel: очко против дилера. Без параметров открывает игровой стол.

Параметры:
  -h, --help      Показать эту справку и выйти.
  -v, --version   Показать версию и выйти.
  --odds          Показать шансы, если остановиться и если взять ещё, для карт
                  ИГРОК против открытой карты ДИЛЕР дилера, и выйти; например:
                  krandel --odds 10h,6s 9c
  --deal <номер>  Начать с раздачи с этим номером, от 1 до 2147483647; она
                  тренировочная и не учитывается в статистике.
EOF

answer "Japanese argument" "LANG=ja_JP.UTF-8" 1 err cards <<'EOF'
krandel: 「cards」は予期しない引数です。
使い方: krandel [オプション]
Krandel: ディーラーと対戦するブラックジャック。オプションなしで起動するとカードテーブルを開きます。

オプション:
  -h, --help     このヘルプを表示して終了する。
  -v, --version  バージョンを表示して終了する。
  --odds         プレイヤーのカード PLAYER とディーラーの表向きのカード DEALER
                 について、スタンドとヒットの確率を表示して終了する。例: krandel --odds 10h,6s 9c
  --deal <N>     番号 N のゲーム（1～2147483647）から始める。そのハンドは練習として扱い、統計には数えない。
EOF

# Plain "zh" reads the Simplified Chinese translation.
answer "Chinese unknown option" "LANGUAGE=zh LANG=C.UTF-8" 1 err --bogus <<'EOF'
krandel：未知选项“bogus”。
用法：krandel [选项]
Krandel：与庄家对战的二十一点。不带选项时打开牌桌。

选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本并退出。
  --odds         显示玩家的牌 PLAYER 对庄家明牌 DEALER 时停牌和要牌的概率，然后退出；例如：krandel --odds
                 10h,6s 9c
  --deal <N>     从编号为 N 的牌局开始（1 到 2147483647）；这一局为练习，不计入统计。
EOF

# Portuguese from Portugal reads the Brazilian translation.
answer "Portuguese from Portugal" "LANG=pt_PT.UTF-8" 0 out --help <<'EOF'
Uso: krandel [opções]
Krandel: vinte-e-um contra a banca. Sem opções, abre a mesa de jogo.

Opções:
  -h, --help       Mostra esta ajuda e sai.
  -v, --version    Mostra a versão e sai.
  --odds           Mostra as chances de parar e de pedir com as cartas JOGADOR
                   contra a carta aberta BANCA da banca, e sai; por exemplo:
                   krandel --odds 10h,6s 9c
  --deal <número>  Começa com o jogo deste número, de 1 a 2147483647; as mãos
                   dele são de treino e ficam fora das estatísticas.
EOF

# The odds of a situation, with the language's decimal separator; what is wrong with one is a
# line of its own.
answer "English odds" "LANG=de_DE.UTF-8 LANGUAGE=en" 0 out --odds 10h,6s 9c <<'EOF'
Stay: win 20.0%, draw 11.2%, lose 68.8%
Hit: win 24.8%, draw 5.7%, lose 69.5%
Next card busts: 59.2%
Best: Hit
EOF

answer "German odds" "LANG=de_DE.UTF-8" 0 out --odds As,6d 5H <<'EOF'
Bleiben: Sieg 65,2 %, Remis 7,8 %, Niederlage 27,0 %
Karte: Sieg 61,4 %, Remis 7,3 %, Niederlage 31,3 %
Nächste Karte überkauft: 0,0 %
Am besten: Bleiben
EOF

answer "German odds of a card that is none" "LANG=de_DE.UTF-8" 1 err --odds 10h,6s 9x <<'EOF'
krandel: „9x“ ist keine Karte: Eine Karte ist ein Rang (A, 2 bis 10, J, Q, K) und eine Farbe (s, d, c, h), etwa 10h.
EOF

answer "English odds without the up card" "LANG=C.UTF-8" 1 err --odds 10h,6s <<'EOF'
krandel: --odds takes the player's cards and the dealer's up card, such as: krandel --odds 10h,6s 9c
EOF

answer "German version" "LANG=de_DE.UTF-8" 0 out --version <<'EOF'
Krandel 2.21
EOF

# A deal number that is wrong is one line, which says what is wrong with it, and no usage.
answer "English deal number that is no whole number" "LANG=C.UTF-8" 1 err --deal 12x <<'EOF'
krandel: The deal number '12x' is not a whole number; deal numbers go from 1 to 2147483647.
EOF

answer "German deal number out of range" "LANG=de_DE.UTF-8" 1 err --deal 0 <<'EOF'
krandel: Ein Spiel 0 gibt es nicht; Spielnummern gehen von 1 bis 2147483647.
EOF

answer "French deal without a number" "LANGUAGE=fr LANG=C.UTF-8" 1 err --deal= <<'EOF'
krandel : --deal attend un numéro de donne, un nombre entier de 1 à 2147483647.
EOF

answer "Russian deal number that is no whole number" "LANG=ru_RU.UTF-8" 1 err --deal 1e9 <<'EOF'
krandel: Номер раздачи «1e9» не является целым числом; номера раздач — от 1 до 2147483647.
EOF
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "the answers left settings: $(ls -AR "$XDG_CONFIG_HOME")"
echo "all passed"
