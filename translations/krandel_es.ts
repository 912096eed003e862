<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel no puede cargar la imagen de carta «%1» de la carpeta «%2» (%3).

Krandel carga sus imágenes de cartas de la carpeta desde la que se inicia y no puede jugar sin ellas. Ahora se cerrará.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>el archivo termina antes de su última fila de píxeles</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>no es un mapa de bits de Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>es un tipo de mapa de bits que Krandel no muestra</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>su cabecera indica un tamaño que ninguna imagen de carta puede tener</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>sus filas comprimidas no llenan la imagen exactamente</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>un píxel indica un color que su paleta no contiene</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>su cabecera sitúa sus píxeles fuera del archivo</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>no hay memoria suficiente para ella</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Uso: krandel [opciones]</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: veintiuno contra la banca. Sin opciones abre la mesa de juego.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Falta una carta: da las cartas separadas por comas, como 10h,6s, y después la carta de la banca.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>«%1» no es una carta: una carta es un valor (A, 2 a 10, J, Q, K) y un palo (s, d, c, h), como 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>«%1» aparece dos veces: cada carta está una sola vez en la baraja.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Da al menos dos cartas para el jugador.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Da como mucho ocho cartas para el jugador.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>Las cartas del jugador suman 21 o más: la mano ha terminado.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Plantarse: gana %1&#xa0;%, empata %2&#xa0;%, pierde %3&#xa0;%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Pedir: gana %1&#xa0;%, empata %2&#xa0;%, pierde %3&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>La siguiente carta se pasa: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Mejor: Pedir</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Mejor: Plantarse</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds necesita las cartas del jugador y la carta visible de la banca, como: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Mostrar las probabilidades de plantarse y de pedir con las cartas JUGADOR contra la carta visible BANCA de la banca, y salir; por ejemplo: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal necesita un número de reparto, un número entero del %1 al %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>El número de reparto «%1» no es un número entero; los números de reparto van del %2 al %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>No existe el reparto %1; los números de reparto van del %2 al %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Empezar con el reparto de este número, del %1 al %2; sus manos son de práctica y no cuentan en las estadísticas.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>número</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 en cuatro colores</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>no existe la plataforma de pantalla «%1» (las que hay son %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>no se ha indicado ninguna pantalla X, ya que DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>no se encuentra ninguna pantalla Wayland, ya que XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>no se puede abrir la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel no puede iniciarse: %1. Inícialo desde una sesión de escritorio o indica una pantalla en funcionamiento en DISPLAY (X11) o WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>¡21! ¡Has ganado!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>¡21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Vaya... ¡empate!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Banca: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Gana la banca.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Banca: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Gana la banca.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Empate.</translation>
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
        <translation>Tus cartas: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Has sacado %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Carta visible de la banca: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Cartas de la banca: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Tu total: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Reparto de práctica %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Reparto %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Es mejor pedir.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Es mejor plantarse.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Pedir: ganas %1&#xa0;%, empatas %2&#xa0;%, pierdes %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Plantarse: ganas %1&#xa0;%, empatas %2&#xa0;%, pierdes %3&#xa0;%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>La siguiente carta te pasa de 21 con un %1&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Reparto de práctica %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Reparto %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empata</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Pierde</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>La siguiente carta se pasa: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Veintiuno</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Te pasaste</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Ganaste</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Perdiste</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Tu total: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Tu total: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Tu total: %1 · Banca: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Un blackjack muy sencillo, sin dividir, doblar, apuestas, etc., pero con dos reglas de la casa. Si consigues 21 con las dos primeras cartas, ganas en el acto, aunque la banca tenga 21 con sus dos primeras. Si llegas a 21 más tarde, la banca aún puede empatar (es decir, puede seguir pidiendo cartas).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel se ofrece SIN NINGUNA GARANTÍA. El programa y sus imágenes de cartas de KDE son software libre bajo la GNU GPL, versión 2 o posterior.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Acerca de Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>Info. &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>La baraja «%1» elegida antes ya no se encuentra o no se puede dibujar, así que la mesa muestra la baraja estándar.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (no se puede dibujar)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Escribe el número del reparto que quieres jugar.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Eso no es un número entero: escribe solo las cifras del 0 al 9, sin espacios, signos ni puntos.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Ese reparto no existe: los números de reparto van del %1 al %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Reparto por número</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>&amp;Número de reparto, del %1 al %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>¡Carta!</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Me planto</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Acerca de Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Tus cartas</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartas de la banca</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>&amp;Mostrar las probabilidades al jugar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Cartas...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Repetir este reparto</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>Re&amp;parto por número...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cómo jugar a Krandel&lt;/h2&gt;&lt;p&gt;Juegas una mano tras otra contra la banca. Gana quien más se acerca a 21 sin pasarse. No hay apuestas, ni se divide, ni se dobla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;El reparto&lt;/h3&gt;&lt;p&gt;Cada partida se reparte de una baraja recién barajada. Recibes dos cartas boca arriba. La banca recibe una carta boca arriba y otra boca abajo, la carta oculta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tu turno&lt;/h3&gt;&lt;p&gt;&lt;b&gt;¡Carta!&lt;/b&gt; pide otra carta. Con &lt;b&gt;Me planto&lt;/b&gt; te quedas con lo que tienes y pasa el turno a la banca. Cuando tus cartas llegan a 21 o más, tu turno termina solo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lo que valen las cartas&lt;/h3&gt;&lt;p&gt;Las cartas numeradas valen su número; la jota, la reina y el rey valen 10. Un as vale 11, o 1 cuando con 11 la mano pasaría de 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;El turno de la banca&lt;/h3&gt;&lt;p&gt;La banca descubre su carta oculta y pide mientras su total es menor que 15; se planta con 15 o más, también cuando un as cuenta 11.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Reglas de la casa&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 con tus dos primeras cartas gana en el acto, aunque las dos primeras cartas de la banca también sumen 21.&lt;/li&gt;&lt;li&gt;21 con más de dos cartas todavía deja jugar a la banca: puede empatar.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Qué significan las líneas de resultado&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;¡21! ¡Has ganado!&lt;/b&gt;: tus dos primeras cartas suman 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;¡21!&lt;/b&gt; y luego &lt;b&gt;Vaya... ¡empate!&lt;/b&gt;: llegaste a 21 con más cartas y las dos primeras cartas de la banca también suman 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Banca: N . Gana la banca.&lt;/b&gt;: te pasaste de 21 y perdiste; N es lo que suman las dos primeras cartas de la banca.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Banca: N .&lt;/b&gt;: el total de la banca después de pedir. Luego &lt;b&gt;Gana la banca.&lt;/b&gt; cuando la banca está más cerca de 21, &lt;b&gt;¡Has ganado!&lt;/b&gt; cuando lo estás tú o la banca se pasó de 21, y &lt;b&gt;Empate.&lt;/b&gt; cuando los totales son iguales.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tabulador&lt;/b&gt; pasa entre ¡Carta!, Me planto y Repartir; &lt;b&gt;Espacio&lt;/b&gt; pulsa el botón que tiene el foco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Control+N&lt;/b&gt; reparte una partida nueva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; abre los menús: Alt+J el menú Juego, Alt+Y el menú Ayuda.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; muestra estas reglas.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Cómo jugar a Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Repartos numerados&lt;/h3&gt;&lt;p&gt;Cada reparto tiene un número, abajo a la derecha de la ventana, que vuelve a repartir las mismas cartas, aquí o en cualquier otro ordenador. &lt;b&gt;Juego &amp;gt; Repetir este reparto&lt;/b&gt; (Control+R) vuelve a repartir las cartas de la mesa; &lt;b&gt;Juego &amp;gt; Reparto por número&lt;/b&gt; (Control+D) reparte el número que escribas, por ejemplo uno que te haya pasado un amigo. Las manos de estos repartos son de práctica: las estadísticas las dejan fuera y solo cuentan cuántas has jugado. Después, Repartir vuelve a repartir al azar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Estadísticas y configuración&lt;/h3&gt;&lt;p&gt;Juego &amp;gt; Estadísticas muestra cómo te ha ido en esta sesión y en total. Una mano cuenta en cuanto se escribe su resultado; una mano que se deja antes, con Repartir, con Salir o cerrando la ventana, cuenta como abandonada, y como perdida: en el porcentaje de victorias y en las rachas. La posición y el tamaño de la ventana y las estadísticas se guardan en %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pista y probabilidades&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Ayuda &amp;gt; Pista) muestra junto a las cartas de la banca tus probabilidades de ganar, empatar y perder si te plantas y si pides, la probabilidad de que la siguiente carta te pase de 21, y qué jugada es mejor. Ayuda &amp;gt; Mostrar las probabilidades al jugar las mantiene a la vista tras cada carta. Las probabilidades cuentan cada carta que no ves, también la carta oculta, como igual de probable de ser cualquier carta que no esté en la mesa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartas y tamaño&lt;/h3&gt;&lt;p&gt;Ver &amp;gt; Cartas elige la baraja con la que se reparte: la baraja estándar, la baraja estándar en cuatro colores (tréboles verdes, diamantes azules) o cualquier baraja de los juegos de cartas de KDE instalada en este ordenador. &lt;b&gt;Control++&lt;/b&gt; (o &lt;b&gt;Control+=&lt;/b&gt;) agranda toda la mesa y &lt;b&gt;Control+-&lt;/b&gt; la reduce, en pasos del 100 % al 300 %; &lt;b&gt;Control+0&lt;/b&gt; la devuelve a su tamaño real. &lt;b&gt;Alt+V&lt;/b&gt; abre el menú Ver. Krandel guarda la baraja y el tamaño con el resto de su configuración, y dibuja cada baraja una vez por cada tamaño en %1.&lt;/p&gt;</translation>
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
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Manos jugadas:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidas:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Empatadas:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Porcentaje de victorias:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 con dos cartas:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Pasadas de 21:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Racha de victorias más larga:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Racha de derrotas más larga:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Estadísticas de Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>¿Borrar las estadísticas totales? Las cifras de esta sesión se mantienen.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Manos de práctica (no cuentan):</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n ganada</numerusform>
            <numerusform>%n ganadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n perdida</numerusform>
            <numerusform>%n perdidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Abandonadas, contadas como perdidas:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
