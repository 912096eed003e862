<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Król</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel nie może wczytać obrazu karty „%1” z folderu „%2” (%3).

Krandel wczytuje obrazy kart z folderu, z którego jest uruchamiany, i nie może bez nich grać. Zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>to nie jest mapa bitowa Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>to rodzaj mapy bitowej, którego Krandel nie wyświetla</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>nagłówek podaje rozmiar, jakiego nie może mieć żaden obraz karty</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>plik kończy się przed ostatnim wierszem pikseli</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>spakowane wiersze nie wypełniają dokładnie obrazu</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>piksel wskazuje kolor, którego nie ma w palecie</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>nagłówek umieszcza piksele poza plikiem</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>brakuje na to pamięci</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Sposób użycia: krandel [opcje]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: oczko przeciwko krupierowi. Bez opcji otwiera stół do gry.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Brakuje karty: podaj karty rozdzielone przecinkami, na przykład 10h,6s, a po nich kartę krupiera.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>„%1” nie jest kartą: karta to wartość (A, 2 do 10, J, Q, K) i kolor (s, d, c, h), na przykład 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>„%1” podano dwa razy: każda karta jest w talii tylko raz.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Podaj co najmniej dwie karty gracza.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Podaj najwyżej osiem kart gracza.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>Karty gracza dają 21 lub więcej: rozdanie jest skończone.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Pas: wygrana %1%, remis %2%, przegrana %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Dobierz: wygrana %1%, remis %2%, przegrana %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Następna karta to fura: %1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Lepiej: Dobierz</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Lepiej: Pas</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds wymaga kart gracza i odkrytej karty krupiera, na przykład: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Wypisz szanse przy pasie i przy dobraniu dla kart GRACZ przeciw odkrytej karcie KRUPIER krupiera i zakończ; na przykład: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal wymaga numeru rozdania, liczby całkowitej od %1 do %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Numer rozdania „%1” nie jest liczbą całkowitą; numery rozdań mają wartości od %2 do %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Nie ma rozdania %1; numery rozdań mają wartości od %2 do %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Zaczyna od rozdania o tym numerze, od %1 do %2; to rozdanie jest treningowe i nie liczy się do statystyk.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>numer</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 w czterech kolorach</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>nie ma platformy wyświetlania „%1” (dostępne: %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>nie podano ekranu X, ponieważ zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>nie można otworzyć ekranu X „%1”</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>nie można znaleźć ekranu Wayland, ponieważ zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>nie można otworzyć ekranu Wayland „%1”</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel nie może się uruchomić: %1. Uruchom go w sesji pulpitu albo podaj działający ekran w DISPLAY (X11) lub WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Wy­gry­wasz!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Niestety... remis!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Krupier: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Krupier wygrywa.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Krupier: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Krupier wygrywa.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Wy­gry­wasz!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Remis.</translation>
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
        <translation>Twoje karty: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Nowa karta: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Odkryta karta krupiera: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Karty krupiera: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Twoje punkty: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Rozdanie treningowe %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Rozdanie %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Lepiej dobrać.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Lepiej spasować.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Dobierz: wygrana %1%, remis %2%, przegrana %3%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Pas: wygrana %1%, remis %2%, przegrana %3%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>Następna karta przekroczy 21 z szansą %1%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Rozdanie treningowe %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Rozdanie %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Dobierz</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Następna karta to fura: %1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Oczko</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Powyżej 21</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Twoje punkty: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Twoje punkty: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Twoje punkty: %1 · Krupier: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>To bardzo prosty blackjack, bez rozdzielania, podwajania, zakładów itp. Ma jednak dwie reguły domu. Jeśli masz 21 z dwóch pierwszych kart, wygrywasz od razu, nawet gdy krupier też ma 21 z dwóch pierwszych kart. Jeśli dojdziesz do 21 później, krupier wciąż może zremisować (czyli może jeszcze dobierać).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel jest dostarczany BEZ ŻADNEJ GWARANCJI. Program i jego karty z KDE to wolne oprogramowanie na licencji GNU GPL w wersji 2 lub późniejszej.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>O programie Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>O &amp;systemie...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Wybranej wcześniej talii „%1” nie można już znaleźć ani narysować, więc stół pokazuje talię standardową.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Talie</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (nie można narysować)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Wpisz numer rozdania, które chcesz zagrać.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>To nie jest liczba całkowita: wpisz tylko cyfry od 0 do 9, bez spacji, znaków ani kropek.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Nie ma takiego rozdania: numery rozdań mają wartości od %1 do %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Rozdanie o numerze</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>&amp;Numer rozdania, od %1 do %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Stół do gry</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Twoje karty</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Karty krupiera</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Dobierz</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Pas</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Zasady gry</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;O programie Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Zakryta karta</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>Pokazuj &amp;szanse podczas gry</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Karty...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Powtórz to rozdanie</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>&amp;Rozdanie o numerze...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Jak grać w Krandel&lt;/h2&gt;&lt;p&gt;Grasz przeciwko krupierowi po jednym rozdaniu. Wygrywa ten, kto zbliży się bardziej do 21, nie przekraczając tej liczby. Nie ma zakładów, rozdzielania ani podwajania.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Rozdanie&lt;/h3&gt;&lt;p&gt;Każda gra jest rozdawana ze świeżo potasowanej talii. Dostajesz dwie odkryte karty. Krupier dostaje jedną kartę odkrytą i jedną zakrytą.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Twój ruch&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Dobierz&lt;/b&gt; bierze kolejną kartę. &lt;b&gt;Pas&lt;/b&gt; zostawia to, co masz, i oddaje ruch krupierowi. Gdy twoje karty dadzą 21 lub więcej, twój ruch kończy się sam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ile są warte karty&lt;/h3&gt;&lt;p&gt;Blotki są warte tyle, ile wynosi ich liczba; walet, dama i król są warte 10. As jest wart 11 albo 1, gdy z 11 ręka przekroczyłaby 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ruch krupiera&lt;/h3&gt;&lt;p&gt;Krupier odkrywa zakrytą kartę i dobiera, dopóki jego suma jest mniejsza niż 15; przy 15 lub więcej pasuje, także gdy as liczy się w niej jako 11.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Reguły domu&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 z dwóch pierwszych kart wygrywa od razu, nawet gdy dwie pierwsze karty krupiera też dają 21.&lt;/li&gt;&lt;li&gt;21 z więcej niż dwóch kart wciąż pozwala krupierowi grać: może zremisować.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Co znaczą wiersze wyniku&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Wygrywasz!&lt;/b&gt;: twoje dwie pierwsze karty dały 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt;, a potem &lt;b&gt;Niestety... remis!&lt;/b&gt;: masz 21 z więcej niż dwóch kart, a dwie pierwsze karty krupiera też dały 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krupier: N . Krupier wygrywa.&lt;/b&gt;: twoja suma przekroczyła 21 i przegrywasz; N to suma dwóch pierwszych kart krupiera.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krupier: N .&lt;/b&gt;: suma krupiera po dobraniu. Potem &lt;b&gt;Krupier wygrywa.&lt;/b&gt;, gdy krupier jest bliżej 21, &lt;b&gt;Wygrywasz!&lt;/b&gt;, gdy ty jesteś bliżej albo krupier przekroczył 21, &lt;b&gt;Remis.&lt;/b&gt;, gdy sumy są równe.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Klawisze&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tabulator&lt;/b&gt; przechodzi między przyciskami Dobierz, Pas i Nowa gra; &lt;b&gt;Spacja&lt;/b&gt; naciska przycisk, który ma fokus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; rozdaje nową grę.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; otwiera menu: Alt+G menu Gra, Alt+C menu Pomoc.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; pokazuje te zasady.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Jak grać w Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numerowane rozdania&lt;/h3&gt;&lt;p&gt;Każde rozdanie ma numer, widoczny w prawym dolnym rogu okna, który rozdaje te same karty jeszcze raz, tutaj lub na dowolnym innym komputerze. &lt;b&gt;Gra &amp;gt; Powtórz to rozdanie&lt;/b&gt; (Ctrl+R) rozdaje jeszcze raz karty leżące na stole; &lt;b&gt;Gra &amp;gt; Rozdanie o numerze&lt;/b&gt; (Ctrl+D) rozdaje numer, który wpiszesz, na przykład ten, który podał ci znajomy. Takie rozdania są treningowe: statystyki je pomijają i liczą tylko, ile ich było. Potem „Nowa gra” znów rozdaje losowo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Statystyki i ustawienia&lt;/h3&gt;&lt;p&gt;Gra &amp;gt; Statystyki pokazuje twoje wyniki w tej sesji i łącznie. Rozdanie liczy się, gdy tylko pojawi się jego wynik; rozdanie porzucone wcześniej – przez „Nowa gra”, „Zakończ” albo zamknięcie okna – liczy się jako przerwane, a także jako przegrane: w odsetku wygranych i w seriach. Położenie i rozmiar okna oraz statystyki są zapisywane w %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Podpowiedź i szanse&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Pomoc &amp;gt; Podpowiedź) pokazuje obok kart krupiera twoje szanse na wygraną, remis i przegraną, jeśli spasujesz i jeśli dobierzesz, szansę, że następna karta przekroczy 21, oraz który ruch jest lepszy. Pomoc &amp;gt; Pokazuj szanse podczas gry odświeża je po każdej karcie. Szanse liczą każdą kartę, której nie widzisz, także zakrytą kartę krupiera, jako tak samo prawdopodobną każdą kartę, której nie ma na stole.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Karty i rozmiar&lt;/h3&gt;&lt;p&gt;Widok &amp;gt; Karty wybiera talię, z której się rozdaje: talię standardową, talię standardową w czterech kolorach (zielone trefle, niebieskie kara) albo dowolną talię gier karcianych KDE zainstalowaną na tym komputerze. &lt;b&gt;Ctrl++&lt;/b&gt; (lub &lt;b&gt;Ctrl+=&lt;/b&gt;) powiększa cały stół, a &lt;b&gt;Ctrl+-&lt;/b&gt; go zmniejsza, stopniowo od 100% do 300%; &lt;b&gt;Ctrl+0&lt;/b&gt; przywraca rzeczywisty rozmiar. &lt;b&gt;Alt+W&lt;/b&gt; otwiera menu Widok. Krandel zapamiętuje talię i rozmiar razem z pozostałymi ustawieniami i rysuje każdą talię raz dla każdego rozmiaru w %1.&lt;/p&gt;</translation>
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
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n wygrana</numerusform>
            <numerusform>%n wygrane</numerusform>
            <numerusform>%n wygranych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n przegrana</numerusform>
            <numerusform>%n przegrane</numerusform>
            <numerusform>%n przegranych</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Rozegrane rozdania:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Przegrane:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Remisy:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Odsetek wygranych:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 z dwóch kart:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Powyżej 21:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Obecna seria:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Najdłuższa seria wygranych:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Najdłuższa seria przegranych:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Statystyki gry Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Ta sesja</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Wyzeruj...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Wyzerować łączne statystyki? Wyniki tej sesji pozostaną.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Rozdania treningowe (nieliczone):</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Przerwane, liczone jako przegrane:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
