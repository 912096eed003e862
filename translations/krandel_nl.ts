<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>heer</translation>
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
        <translation>Krandel kan de kaartafbeelding ‘%1’ niet laden uit de map ‘%2’ (%3).

Krandel laadt zijn kaartafbeeldingen uit de map waarin het wordt gestart en kan niet zonder spelen. Het wordt nu afgesloten.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>het is geen Windows-bitmap</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>het is een soort bitmap die Krandel niet weergeeft</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>de header geeft een grootte die geen kaartafbeelding kan hebben</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>het bestand houdt op voor de laatste rij pixels</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>de gecomprimeerde rijen vullen de afbeelding niet precies</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>een pixel noemt een kleur die niet in het palet staat</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>de header plaatst de pixels buiten het bestand</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>er is niet genoeg geheugen voor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Gebruik: krandel [opties]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: eenentwintigen tegen de bank. Zonder opties opent het de speeltafel.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Er ontbreekt een kaart: geef de kaarten gescheiden door komma&apos;s, zoals 10h,6s, en daarna de kaart van de bank.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>‘%1’ is geen kaart: een kaart is een waarde (A, 2 t/m 10, J, Q, K) en een kleur (s, d, c, h), zoals 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>‘%1’ staat er twee keer: elke kaart zit maar één keer in het spel.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Geef minstens twee kaarten voor de speler.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Geef hoogstens acht kaarten voor de speler.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>De kaarten van de speler zijn samen 21 of meer: de ronde is voorbij.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Passen: winst %1%, gelijk %2%, verlies %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Kaart: winst %1%, gelijk %2%, verlies %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Volgende kaart koopt dood: %1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Beste: Kaart</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Beste: Passen</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds wil de kaarten van de speler en de open kaart van de bank, zoals: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>De kansen bij passen en bij een kaart nemen tonen voor de kaarten SPELER tegen de open kaart BANK van de bank, en stoppen; bijvoorbeeld: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal heeft een spelnummer nodig, een geheel getal van %1 tot en met %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Het spelnummer ‘%1’ is geen geheel getal; spelnummers gaan van %2 tot en met %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Spel %1 bestaat niet; spelnummers gaan van %2 tot en met %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Met het spel met dit nummer beginnen, van %1 tot en met %2; de handen ervan zijn oefening en tellen niet mee in de statistieken.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>nummer</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 in vier kleuren</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>er is geen weergaveplatform ‘%1’ (wel: %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>er is geen X-display opgegeven, want DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>het X-display ‘%1’ kan niet worden geopend</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>er is geen Wayland-display te vinden, want XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>het Wayland-display ‘%1’ kan niet worden geopend</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel kan niet starten: %1. Start het vanuit een bureaubladsessie of geef een draaiend display op in DISPLAY (X11) of WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Je wint!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Helaas... gelijkspel!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Bank: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. De bank wint.</translation>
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
        <translation>De bank wint.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Je wint!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Gelijkspel.</translation>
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
        <translation>Je kaarten: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Je trekt %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Open kaart van de bank: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Kaarten van de bank: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Je totaal: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Oefenspel %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Spel %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Een kaart nemen is beter.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Passen is beter.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Kaart: winst %1%, gelijk %2%, verlies %3%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Passen: winst %1%, gelijk %2%, verlies %3%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>Met %1% brengt de volgende kaart je boven 21.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Oefenspel %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Spel %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Winst</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Volgende kaart koopt dood: %1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Eenentwintig</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Boven 21</translation>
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
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Je totaal: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Je totaal: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Je totaal: %1 · Bank: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Dit is een heel eenvoudig blackjackspel, zonder splitsen, verdubbelen, inzetten enz. Het kent wel twee huisregels. Heb je 21 met je eerste twee kaarten, dan win je meteen, ook als de bank 21 heeft met haar eerste twee kaarten. Haal je later 21, dan kan de bank nog gelijkspelen (ze mag dus nog kaarten trekken).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel komt ZONDER ENIGE GARANTIE. Het programma en zijn kaartafbeeldingen van KDE zijn vrije software onder de GNU GPL, versie 2 of later.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Over Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>&amp;Systeeminfo...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Het eerder gekozen kaartspel “%1” is niet meer te vinden of kan niet meer worden getekend, dus de tafel toont het standaardkaartspel.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Kaartspellen</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (kan niet worden getekend)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Typ het nummer van het spel dat je wilt spelen.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Dat is geen geheel getal: typ alleen de cijfers 0 tot en met 9, zonder spaties, tekens of punten.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Dat spel bestaat niet: spelnummers gaan van %1 tot en met %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Spel op nummer</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>Spel&amp;nummer, van %1 tot en met %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pelen</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Speeltafel</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Je kaarten</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Kaarten van de bank</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Kaart!</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistieken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Over Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Gesloten kaart</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>&amp;Kansen tonen tijdens het spel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Kaarten...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Werkelijke grootte</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>Dit spel &amp;opnieuw spelen</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>Spel op n&amp;ummer...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zo speel je Krandel&lt;/h2&gt;&lt;p&gt;Je speelt steeds één hand tegen de bank. Wie het dichtst bij 21 komt zonder erover te gaan, wint. Er zijn geen inzetten, geen splitsen en geen verdubbelen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Het delen&lt;/h3&gt;&lt;p&gt;Elk spel wordt gedeeld uit een vers geschud kaartspel. Je krijgt twee open kaarten. De bank krijgt een open kaart en een gesloten kaart.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jouw beurt&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Kaart!&lt;/b&gt; neemt nog een kaart. &lt;b&gt;Passen&lt;/b&gt; houdt wat je hebt en geeft de beurt aan de bank. Als je kaarten samen 21 of meer zijn, eindigt je beurt vanzelf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Wat de kaarten tellen&lt;/h3&gt;&lt;p&gt;Getalkaarten tellen hun getal; boer, vrouw en heer tellen 10. Een aas telt 11, of 1 als de hand met 11 boven 21 zou komen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;De beurt van de bank&lt;/h3&gt;&lt;p&gt;De bank draait de gesloten kaart om en trekt zolang haar totaal onder 15 ligt; vanaf 15 past ze, ook als er een aas als 11 in meetelt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Huisregels&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 met je eerste twee kaarten wint meteen, ook als de eerste twee kaarten van de bank ook 21 zijn.&lt;/li&gt;&lt;li&gt;21 met meer dan twee kaarten laat de bank nog spelen: ze kan gelijkspelen.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Wat de uitslagregels betekenen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Je wint!&lt;/b&gt;: je eerste twee kaarten waren samen 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; en dan &lt;b&gt;Helaas... gelijkspel!&lt;/b&gt;: je haalde 21 met meer kaarten en de eerste twee kaarten van de bank waren ook 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bank: N . De bank wint.&lt;/b&gt;: je ging boven 21 en verloor; N is wat de eerste twee kaarten van de bank samen zijn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bank: N .&lt;/b&gt;: het totaal van de bank na het trekken. Dan &lt;b&gt;De bank wint.&lt;/b&gt; als de bank dichter bij 21 zit, &lt;b&gt;Je wint!&lt;/b&gt; als jij dat zit of de bank boven 21 ging, &lt;b&gt;Gelijkspel.&lt;/b&gt; als de totalen gelijk zijn.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Toetsen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; gaat tussen Kaart!, Passen en Nieuw spel; &lt;b&gt;Spatiebalk&lt;/b&gt; drukt op de knop met de focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deelt een nieuw spel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opent de menu’s: Alt+S het menu Spel, Alt+H het menu Help.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; toont deze regels.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Zo speel je Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Genummerde spellen&lt;/h3&gt;&lt;p&gt;Elk spel heeft een nummer, rechtsonder in het venster, dat dezelfde kaarten opnieuw deelt, hier of op elke andere computer. &lt;b&gt;Spel &amp;gt; Dit spel opnieuw spelen&lt;/b&gt; (Ctrl+R) deelt de kaarten op tafel opnieuw; &lt;b&gt;Spel &amp;gt; Spel op nummer&lt;/b&gt; (Ctrl+D) deelt het spel met het nummer dat je typt, bijvoorbeeld een nummer dat een vriend je heeft doorgegeven. Handen van zulke spellen zijn oefening: de statistieken laten ze weg en tellen alleen hoeveel je er hebt gespeeld. Daarna deelt Nieuw spel weer willekeurig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Statistieken en instellingen&lt;/h3&gt;&lt;p&gt;Spel &amp;gt; Statistieken toont hoe je het deze sessie en in totaal hebt gedaan. Een hand telt zodra de uitslag er staat; een hand die je eerder verlaat, met Nieuw spel, met Afsluiten of door het venster te sluiten, telt als afgebroken, en als verloren: in het winstpercentage en in de reeksen. De plaats en grootte van het venster en de statistieken worden bewaard in %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tip en kansen&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Tip) toont naast de kaarten van de bank je kans om te winnen, gelijk te spelen en te verliezen als je past en als je een kaart neemt, de kans dat de volgende kaart je boven 21 brengt, en welke zet beter is. Help &amp;gt; Kansen tonen tijdens het spel houdt ze bij na elke kaart. De kansen rekenen elke kaart die je niet ziet, ook de gesloten kaart, als even waarschijnlijk elke kaart die niet op tafel ligt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kaarten en grootte&lt;/h3&gt;&lt;p&gt;Beeld &amp;gt; Kaarten kiest het kaartspel waarmee gedeeld wordt: het standaardkaartspel, het standaardkaartspel in vier kleuren (groene klaveren, blauwe ruiten) of elk kaartspel van de KDE-kaartspellen dat op deze computer staat. &lt;b&gt;Ctrl++&lt;/b&gt; (of &lt;b&gt;Ctrl+=&lt;/b&gt;) maakt de hele tafel groter en &lt;b&gt;Ctrl+-&lt;/b&gt; kleiner, in stappen van 100% tot 300%; &lt;b&gt;Ctrl+0&lt;/b&gt; zet hem terug op de werkelijke grootte. &lt;b&gt;Alt+B&lt;/b&gt; opent het menu Beeld. Krandel bewaart het kaartspel en de grootte bij de andere instellingen en tekent elk kaartspel één keer per grootte in %1.&lt;/p&gt;</translation>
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
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Gespeelde handen:</translation>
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
        <translation>Gelijkspel:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Winstpercentage:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 met twee kaarten:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Boven 21:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Huidige reeks:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Langste winstreeks:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Langste verliesreeks:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Krandel-statistieken</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Deze sessie</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>In totaal</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Wissen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>De totale statistieken wissen? De cijfers van deze sessie blijven staan.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Oefenhanden (niet geteld):</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Afgebroken, geteld als verloren:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
