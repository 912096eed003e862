<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel kann das Kartenbild „%1“ aus dem Ordner „%2“ nicht laden (%3).

Krandel lädt seine Kartenbilder aus dem Ordner, in dem es gestartet wird, und kann ohne sie nicht spielen. Es wird jetzt beendet.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>die Datei endet vor ihrer letzten Pixelzeile</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>es ist kein Windows-Bitmap</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>es ist eine Art Bitmap, die Krandel nicht anzeigt</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>sein Kopf nennt eine Größe, die kein Kartenbild haben kann</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>seine gepackten Zeilen füllen das Bild nicht genau</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>ein Pixel nennt eine Farbe, die seine Palette nicht enthält</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>sein Kopf legt seine Pixel außerhalb der Datei</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>dafür ist nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Aufruf: krandel [Optionen]</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: Einundzwanzig gegen die Bank. Ohne Optionen öffnet es den Kartentisch.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Eine Karte fehlt: Geben Sie die Karten durch Kommas getrennt an, etwa 10h,6s, und danach die Karte der Bank.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>„%1“ ist keine Karte: Eine Karte ist ein Rang (A, 2 bis 10, J, Q, K) und eine Farbe (s, d, c, h), etwa 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>„%1“ ist doppelt angegeben: Jede Karte gibt es im Blatt nur einmal.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Geben Sie mindestens zwei Karten für den Spieler an.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Geben Sie höchstens acht Karten für den Spieler an.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>Die Karten des Spielers ergeben 21 oder mehr: Die Runde ist vorbei.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Bleiben: Sieg %1&#xa0;%, Remis %2&#xa0;%, Niederlage %3&#xa0;%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Karte: Sieg %1&#xa0;%, Remis %2&#xa0;%, Niederlage %3&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Nächste Karte überkauft: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Am besten: Karte</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Am besten: Bleiben</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds braucht die Karten des Spielers und die offene Karte der Bank, etwa: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Die Chancen für Bleiben und Karte mit den Karten SPIELER gegen die offene Karte BANK der Bank ausgeben und beenden; zum Beispiel: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal braucht eine Spielnummer, eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Die Spielnummer „%1“ ist keine ganze Zahl; Spielnummern gehen von %2 bis %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Ein Spiel %1 gibt es nicht; Spielnummern gehen von %2 bis %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Mit dem Spiel dieser Nummer beginnen, von %1 bis %2; seine Runden sind Übung und zählen nicht in der Statistik.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 in vier Farben</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>es gibt keine Anzeigeplattform „%1“ (vorhanden sind %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>es ist kein X-Display angegeben, da DISPLAY nicht gesetzt ist</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>das X-Display „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>es ist kein Wayland-Display zu finden, da XDG_RUNTIME_DIR nicht gesetzt ist</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>das Wayland-Display „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel kann nicht starten: %1. Starten Sie es in einer Desktop-Sitzung oder geben Sie in DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) ein laufendes Display an.</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Gewon­nen!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Unent­schie­den!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Bank: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Die Bank gewinnt.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Bank: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Die Bank gewinnt.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Gewon­nen!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Unent­schie­den.</translation>
    </message>
</context>
<context>
    <name>SpokenNews</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Your cards: %1.</source>
        <translation>Ihre Karten: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Sie haben %1 gezogen.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Offene Karte der Bank: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Karten der Bank: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Sie haben %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Übungsspiel %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Spiel %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Eine Karte zu nehmen ist besser.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Zu bleiben ist besser.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Karte: Sieg %1&#xa0;%, Remis %2&#xa0;%, Niederlage %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Bleiben: Sieg %1&#xa0;%, Remis %2&#xa0;%, Niederlage %3&#xa0;%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>Die nächste Karte bringt Sie mit %1&#xa0;% über 21.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Übungsspiel %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Spiel %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Nächste Karte überkauft: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Einundzwanzig</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Ihre Summe: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Ihre Summe: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Ihre Summe: %1 · Bank: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Ein ganz einfaches Black Jack ohne Teilen, Verdoppeln, Einsätze usw., aber mit zwei Hausregeln: Haben Sie mit den ersten zwei Karten 21, gewinnen Sie sofort, auch wenn die Bank mit ihren ersten zwei Karten ebenfalls 21 hat. Erreichen Sie 21 erst später, kann die Bank noch ausgleichen (sie darf also weiter ziehen).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel kommt OHNE JEDE GEWÄHRLEISTUNG. Das Programm und seine Kartenbilder von KDE sind freie Software unter der GNU GPL, Version 2 oder später.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Über Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Das zuvor gewählte Kartendeck „%1“ ist nicht mehr zu finden oder kann nicht mehr gezeichnet werden, daher zeigt der Tisch das Standard-Kartendeck.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Kartendecks</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (kann nicht gezeichnet werden)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Geben Sie die Nummer des Spiels ein.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Das ist keine ganze Zahl: Geben Sie nur die Ziffern 0 bis 9 ein, ohne Leerzeichen, Vorzeichen oder Punkte.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Dieses Spiel gibt es nicht: Spielnummern gehen von %1 bis %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Spiel nach Nummer</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>Spiel&amp;nummer, von %1 bis %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Karte!</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Ich bleibe</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Neu geben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Ü&amp;ber Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Ihre Karten</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Karten der Bank</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>&amp;Gewinnchancen beim Spielen zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Karten...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verk&amp;leinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>Dieses Spiel &amp;wiederholen</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>Spiel nach Nu&amp;mmer...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;So spielen Sie Krandel&lt;/h2&gt;&lt;p&gt;Sie spielen eine Runde nach der anderen gegen die Bank. Wer näher an 21 herankommt, ohne darüber zu gehen, gewinnt. Es gibt keine Einsätze, kein Teilen und kein Verdoppeln.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Das Geben&lt;/h3&gt;&lt;p&gt;Jedes Spiel wird aus einem frisch gemischten Blatt gegeben. Sie erhalten zwei offene Karten, die Bank eine offene und eine verdeckte Karte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ihr Zug&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Karte!&lt;/b&gt; nimmt eine weitere Karte. Mit &lt;b&gt;Ich bleibe&lt;/b&gt; behalten Sie, was Sie haben, und die Bank ist am Zug. Erreichen Ihre Karten 21 oder mehr, endet Ihr Zug von selbst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Was die Karten zählen&lt;/h3&gt;&lt;p&gt;Zahlenkarten zählen ihre Zahl, Bube, Dame und König zählen 10. Ein Ass zählt 11, oder 1, wenn die Hand mit 11 über 21 käme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Der Zug der Bank&lt;/h3&gt;&lt;p&gt;Die Bank deckt ihre verdeckte Karte auf und zieht, solange ihre Summe unter 15 liegt. Ab 15 bleibt sie stehen, auch wenn darin ein Ass als 11 zählt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Hausregeln&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 mit Ihren ersten zwei Karten gewinnt sofort, auch wenn die ersten zwei Karten der Bank ebenfalls 21 ergeben.&lt;/li&gt;&lt;li&gt;21 mit mehr als zwei Karten lässt die Bank noch spielen: Sie kann gleichziehen.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Was die Ergebniszeilen bedeuten&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Gewonnen!&lt;/b&gt;: Ihre ersten zwei Karten ergaben 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; und dann &lt;b&gt;Unentschieden!&lt;/b&gt;: Sie haben 21 mit mehr Karten erreicht, und die ersten zwei Karten der Bank ergaben ebenfalls 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bank: N . Die Bank gewinnt.&lt;/b&gt;: Sie haben sich überkauft (über 21) und verloren; N ist, was die ersten zwei Karten der Bank ergeben.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bank: N .&lt;/b&gt;: die Summe der Bank, nachdem sie gezogen hat. Danach &lt;b&gt;Die Bank gewinnt.&lt;/b&gt;, wenn die Bank näher an 21 ist, &lt;b&gt;Gewonnen!&lt;/b&gt;, wenn Sie näher sind oder die Bank über 21 gekommen ist, und &lt;b&gt;Unentschieden.&lt;/b&gt; bei gleicher Summe.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Tasten&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; wechselt zwischen Karte!, Ich bleibe und Neu geben; die &lt;b&gt;Leertaste&lt;/b&gt; drückt die Schaltfläche mit dem Fokus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strg+N&lt;/b&gt; gibt neu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; öffnet die Menüs: Alt+S das Menü Spiel, Alt+H das Menü Hilfe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; zeigt diese Regeln.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Spielregeln für Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Nummerierte Spiele&lt;/h3&gt;&lt;p&gt;Jedes Spiel hat eine Nummer, unten rechts im Fenster, die dieselben Karten noch einmal gibt, hier oder auf jedem anderen Computer. &lt;b&gt;Spiel &amp;gt; Dieses Spiel wiederholen&lt;/b&gt; (Strg+R) gibt die Karten auf dem Tisch noch einmal; &lt;b&gt;Spiel &amp;gt; Spiel nach Nummer&lt;/b&gt; (Strg+D) gibt das Spiel mit der Nummer, die Sie eingeben, etwa einer, die Ihnen jemand weitergegeben hat. Runden solcher Spiele sind Übung: Die Statistik lässt sie aus und zählt nur, wie viele Sie gespielt haben. Neu geben gibt danach wieder zufällig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Statistik und Einstellungen&lt;/h3&gt;&lt;p&gt;Spiel &amp;gt; Statistik zeigt, wie Sie in dieser Sitzung und insgesamt abgeschnitten haben. Eine Runde zählt, sobald ihr Ergebnis dasteht; eine Runde, die vorher verlassen wird, mit Neu geben, mit Beenden oder durch Schließen des Fensters, zählt als abgebrochen und als verloren: in der Gewinnquote und in den Serien. Platz und Größe des Fensters und die Statistik werden in %1 gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tipp und Gewinnchancen&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Hilfe &amp;gt; Tipp) zeigt neben den Karten der Bank, wie wahrscheinlich Sie gewinnen, Remis spielen oder verlieren, wenn Sie bleiben und wenn Sie eine Karte nehmen, wie wahrscheinlich die nächste Karte Sie über 21 bringt und welcher Zug besser ist. Hilfe &amp;gt; Gewinnchancen beim Spielen zeigen hält sie nach jeder Karte auf dem Tisch. Jede Karte, die Sie nicht sehen, auch die verdeckte Karte der Bank, zählt dabei mit gleicher Wahrscheinlichkeit als jede Karte, die nicht auf dem Tisch liegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Karten und Größe&lt;/h3&gt;&lt;p&gt;Ansicht &amp;gt; Karten wählt das Kartendeck, mit dem gegeben wird: das Standard-Kartendeck, das Standard-Kartendeck in vier Farben (grünes Kreuz, blaues Karo) oder jedes auf diesem Rechner installierte Kartendeck der KDE-Kartenspiele. &lt;b&gt;Strg++&lt;/b&gt; (oder &lt;b&gt;Strg+=&lt;/b&gt;) vergrößert den ganzen Tisch, &lt;b&gt;Strg+-&lt;/b&gt; verkleinert ihn, in Stufen von 100 % bis 300 %; &lt;b&gt;Strg+0&lt;/b&gt; stellt die Originalgröße wieder her. &lt;b&gt;Alt+A&lt;/b&gt; öffnet das Menü Ansicht. Krandel speichert Kartendeck und Größe mit seinen übrigen Einstellungen und zeichnet jedes Kartendeck für jede Größe einmal in %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>krandel::frmStatistics</name>
    <message>
        <source>-</source>
        <comment>win rate before any hand is played</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Gespielte Runden:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Unentschieden:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Gewinnquote:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 mit zwei Karten:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Überkauft:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Längste Verlustserie:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Krandel-Statistik</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Die Gesamtstatistik löschen? Die Zahlen dieser Sitzung bleiben erhalten.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Übungsrunden (nicht gezählt):</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n gewonnen</numerusform>
            <numerusform>%n gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n verloren</numerusform>
            <numerusform>%n verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Abgebrochen, als verloren gezählt:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
