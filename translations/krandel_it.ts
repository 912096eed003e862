<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel non riesce a caricare l’immagine della carta «%1» dalla cartella «%2» (%3).

Krandel carica le immagini delle carte dalla cartella da cui viene avviato e senza di esse non può giocare. Ora verrà chiuso.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>non è una bitmap di Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>è un tipo di bitmap che Krandel non mostra</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>la sua intestazione indica una dimensione che nessuna immagine di carta può avere</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>il file finisce prima dell’ultima riga di pixel</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>le sue righe compresse non riempiono esattamente l’immagine</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>un pixel indica un colore che non è nella sua tavolozza</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>la sua intestazione colloca i pixel fuori dal file</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>non c’è abbastanza memoria</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Utilizzo: krandel [opzioni]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: ventuno contro il banco. Senza opzioni apre il tavolo da gioco.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Manca una carta: indica le carte separate da virgole, come 10h,6s, e dopo la carta del banco.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>«%1» non è una carta: una carta è un valore (A, da 2 a 10, J, Q, K) e un seme (s, d, c, h), come 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>«%1» è indicata due volte: ogni carta è nel mazzo una volta sola.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Indica almeno due carte per il giocatore.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Indica al massimo otto carte per il giocatore.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>Le carte del giocatore fanno 21 o più: la mano è finita.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Stare: vince %1%, pareggia %2%, perde %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Carta: vince %1%, pareggia %2%, perde %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>La prossima carta sballa: %1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Meglio: Carta</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Meglio: Stare</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds vuole le carte del giocatore e la carta scoperta del banco, come: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Stampare le probabilità di stare e di chiedere carta con le carte GIOCATORE contro la carta scoperta BANCO del banco, e uscire; per esempio: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal richiede un numero di partita, un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Il numero di partita «%1» non è un numero intero; i numeri di partita vanno da %2 a %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Non esiste la partita %1; i numeri di partita vanno da %2 a %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Inizia con la partita di questo numero, da %1 a %2; le sue mani sono di prova e restano fuori dalle statistiche.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>numero</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 a quattro colori</translation>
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
        <translation>non esiste la piattaforma grafica «%1» (quelle disponibili sono %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>non è indicato alcun display X, perché DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>impossibile aprire il display X «%1»</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>impossibile trovare un display Wayland, perché XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>impossibile aprire il display Wayland «%1»</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel non può avviarsi: %1. Avvialo da una sessione desktop oppure indica un display attivo in DISPLAY (X11) o WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Hai vinto!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Peccato... pareggio!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Il banco ha </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Vince il banco.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Il banco ha </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Vince il banco.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Pareggio.</translation>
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
        <translation>Le tue carte: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Hai pescato %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Carta scoperta del banco: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Carte del banco: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Il tuo punteggio: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Partita di prova %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Partita %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Conviene chiedere carta.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Conviene stare.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Carta: vinci %1%, pareggi %2%, perdi %3%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Stare: vinci %1%, pareggi %2%, perdi %3%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>La prossima carta ti fa sballare con il %1%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Partita di prova %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Partita %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Vince</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perde</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>La prossima carta sballa: %1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Ventuno</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Sballato</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Vinto</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Il tuo punteggio: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Il tuo punteggio: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Il tuo punteggio: %1 · Banco: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Questo è un blackjack molto semplice, senza divisioni, raddoppi, puntate ecc. Ha però due regole della casa. Se fai 21 con le prime due carte vinci subito, anche se il banco ha 21 con le sue prime due carte. Se arrivi a 21 più tardi, il banco può ancora pareggiare (cioè può ancora pescare carte).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel è fornito SENZA ALCUNA GARANZIA. Il programma e le sue carte di KDE sono software libero sotto la GNU GPL, versione 2 o successiva.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Informazioni su Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>Info &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Il mazzo «%1» scelto in precedenza non si trova più o non si può più disegnare, quindi il tavolo mostra il mazzo standard.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Mazzi</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (non si può disegnare)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Scrivi il numero della partita da giocare.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Non è un numero intero: scrivi solo le cifre da 0 a 9, senza spazi, segni né punti.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Questa partita non esiste: i numeri di partita vanno da %1 a %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Partita per numero</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>&amp;Numero della partita, da %1 a %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Le tue carte</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Carte del banco</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Carta!</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Sto</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Distribuisci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Come &amp;giocare</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Informazioni su Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta coperta</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>Mostra le &amp;probabilità durante il gioco</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Carte...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensione &amp;reale</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Rigioca questa partita</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>&amp;Partita per numero...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Come si gioca a Krandel&lt;/h2&gt;&lt;p&gt;Giochi una mano alla volta contro il banco. Vince chi si avvicina di più a 21 senza superarlo. Non ci sono puntate, divisioni né raddoppi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La distribuzione&lt;/h3&gt;&lt;p&gt;Ogni partita si gioca con un mazzo appena mescolato. Ricevi due carte scoperte. Il banco riceve una carta scoperta e una coperta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Il tuo turno&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Carta!&lt;/b&gt; prende un’altra carta. &lt;b&gt;Sto&lt;/b&gt; tiene quello che hai e passa il turno al banco. Quando le tue carte arrivano a 21 o più, il tuo turno finisce da solo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quanto valgono le carte&lt;/h3&gt;&lt;p&gt;Le carte numerate valgono il loro numero; fante, donna e re valgono 10. L’asso vale 11, oppure 1 quando con 11 la mano supererebbe 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Il turno del banco&lt;/h3&gt;&lt;p&gt;Il banco scopre la carta coperta e pesca finché il suo totale è sotto 15; da 15 in su sta, anche quando un asso vi conta 11.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Regole della casa&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 con le prime due carte vince subito, anche se pure le prime due carte del banco fanno 21.&lt;/li&gt;&lt;li&gt;21 con più di due carte lascia ancora giocare il banco: può pareggiare.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Cosa significano le righe del risultato&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Hai vinto!&lt;/b&gt;: le tue prime due carte fanno 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; e poi &lt;b&gt;Peccato... pareggio!&lt;/b&gt;: hai fatto 21 con più carte e anche le prime due carte del banco fanno 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Il banco ha N . Vince il banco.&lt;/b&gt;: hai superato 21 e hai perso; N è quanto fanno le prime due carte del banco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Il banco ha N .&lt;/b&gt;: il totale del banco dopo aver pescato. Poi &lt;b&gt;Vince il banco.&lt;/b&gt; quando il banco è più vicino a 21, &lt;b&gt;Hai vinto!&lt;/b&gt; quando lo sei tu o il banco ha superato 21, &lt;b&gt;Pareggio.&lt;/b&gt; quando i totali sono uguali.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Tasti&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; passa tra Carta!, Sto e Distribuisci; &lt;b&gt;Spazio&lt;/b&gt; preme il pulsante che ha il focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; distribuisce una nuova partita.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; apre i menu: Alt+P il menu Partita, Alt+A il menu Aiuto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; mostra queste regole.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Come si gioca a Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Partite numerate&lt;/h3&gt;&lt;p&gt;Ogni partita ha un numero, in basso a destra nella finestra, che distribuisce di nuovo le stesse carte, qui o su qualsiasi altro computer. &lt;b&gt;Partita &amp;gt; Rigioca questa partita&lt;/b&gt; (Ctrl+R) distribuisce di nuovo le carte che sono sul tavolo; &lt;b&gt;Partita &amp;gt; Partita per numero&lt;/b&gt; (Ctrl+D) distribuisce la partita del numero che scrivi, per esempio uno che ti ha passato un amico. Le mani di queste partite sono di prova: le statistiche le lasciano fuori e contano solo quante ne hai giocate. Poi Distribuisci torna a distribuire a caso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Statistiche e impostazioni&lt;/h3&gt;&lt;p&gt;Partita &amp;gt; Statistiche mostra come ti è andata in questa sessione e in totale. Una mano conta non appena il suo risultato è scritto; una mano lasciata prima, con Distribuisci, con Esci o chiudendo la finestra, conta come abbandonata, e come persa: nella percentuale di vittorie e nelle serie. La posizione e la dimensione della finestra e le statistiche sono salvate in %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Suggerimento e probabilità&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Aiuto &amp;gt; Suggerimento) mostra accanto alle carte del banco le tue probabilità di vincere, pareggiare e perdere se stai e se chiedi carta, la probabilità che la prossima carta ti faccia superare 21, e quale mossa conviene. Aiuto &amp;gt; Mostra le probabilità durante il gioco le tiene aggiornate dopo ogni carta. Le probabilità contano ogni carta che non vedi, anche la carta coperta, come ugualmente probabile di essere una qualsiasi carta che non è sul tavolo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Carte e dimensioni&lt;/h3&gt;&lt;p&gt;Visualizza &amp;gt; Carte sceglie il mazzo con cui si distribuisce: il mazzo standard, il mazzo standard a quattro colori (fiori verdi, quadri blu) o qualsiasi mazzo dei giochi di carte di KDE installato su questo computer. &lt;b&gt;Ctrl++&lt;/b&gt; (o &lt;b&gt;Ctrl+=&lt;/b&gt;) ingrandisce tutto il tavolo e &lt;b&gt;Ctrl+-&lt;/b&gt; lo riduce, a passi dal 100% al 300%; &lt;b&gt;Ctrl+0&lt;/b&gt; lo riporta alla dimensione reale. &lt;b&gt;Alt+V&lt;/b&gt; apre il menu Visualizza. Krandel conserva il mazzo e la dimensione con le altre impostazioni e disegna ogni mazzo una volta per ogni dimensione in %1.&lt;/p&gt;</translation>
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
            <numerusform>%n vinta</numerusform>
            <numerusform>%n vinte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n persa</numerusform>
            <numerusform>%n perse</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Mani giocate:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Pareggiate:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Percentuale di vittorie:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 con due carte:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Sballate:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Serie attuale:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Serie di vittorie più lunga:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Serie di sconfitte più lunga:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Statistiche di Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>In totale</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Azzera...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Azzerare le statistiche totali? I conteggi di questa sessione restano.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Mani di prova (non contate):</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Abbandonate, contate come perse:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
