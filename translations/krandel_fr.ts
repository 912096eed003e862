<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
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
        <translation>Krandel ne peut pas charger l’image de carte «&#xa0;%1&#xa0;» depuis le dossier «&#xa0;%2&#xa0;» (%3).

Krandel charge ses images de cartes depuis le dossier d’où il est lancé et ne peut pas jouer sans elles. Il va maintenant se fermer.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>le fichier s’arrête avant sa dernière ligne de pixels</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>ce n’est pas une image bitmap Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>c’est une sorte de bitmap que Krandel n’affiche pas</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>son en-tête donne une taille qu’aucune image de carte ne peut avoir</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>ses lignes compressées ne remplissent pas exactement l’image</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>un pixel désigne une couleur absente de sa palette</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>son en-tête place ses pixels hors du fichier</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>il n’y a pas assez de mémoire pour elle</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Utilisation&#xa0;: krandel [options]</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel&#xa0;: le vingt-et-un contre le croupier. Sans option, il ouvre la table de jeu.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Il manque une carte&#xa0;: donnez les cartes séparées par des virgules, comme 10h,6s, puis la carte du croupier.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une carte&#xa0;: une carte est une valeur (A, 2 à 10, J, Q, K) et une couleur (s, d, c, h), comme 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>«&#xa0;%1&#xa0;» est donnée deux fois&#xa0;: chaque carte n’est qu’une fois dans le jeu.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Donnez au moins deux cartes pour le joueur.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Donnez au plus huit cartes pour le joueur.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>Les cartes du joueur font 21 ou plus&#xa0;: la main est terminée.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Rester&#xa0;: gagner %1&#xa0;%, égalité %2&#xa0;%, perdre %3&#xa0;%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Tirer&#xa0;: gagner %1&#xa0;%, égalité %2&#xa0;%, perdre %3&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Carte suivante au-delà de 21&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Meilleur coup&#xa0;: Tirer</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Meilleur coup&#xa0;: Rester</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds attend les cartes du joueur et la carte visible du croupier, par exemple&#xa0;: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Afficher les chances de Rester et de Tirer pour les cartes JOUEUR contre la carte visible CROUPIER du croupier, puis quitter&#xa0;; par exemple&#xa0;: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal attend un numéro de donne, un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Le numéro de donne «&#xa0;%1&#xa0;» n’est pas un nombre entier&#xa0;; les numéros de donne vont de %2 à %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>La donne %1 n’existe pas&#xa0;; les numéros de donne vont de %2 à %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Commencer par la donne de ce numéro, de %1 à %2&#xa0;; ses mains sont un entraînement, hors des statistiques.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>numéro</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 en quatre couleurs</translation>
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
        <translation>il n’existe pas de plateforme d’affichage «&#xa0;%1&#xa0;» (plateformes disponibles&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>aucun affichage X n’est indiqué, car DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>impossible de trouver un affichage Wayland, car XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>impossible d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel ne peut pas démarrer&#xa0;: %1. Lancez-le depuis une session de bureau ou indiquez un affichage en service dans DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21&#xa0;! Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Désolé... égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Le croupier a </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Il gagne.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Le croupier a </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Le croupier gagne.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Égalité.</translation>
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
        <translation>Vos cartes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Vous avez tiré %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Carte visible du croupier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Cartes du croupier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Votre total&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Donne d’entraînement %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Donne %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Mieux vaut tirer.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Mieux vaut rester.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Tirer&#xa0;: gagner %1&#xa0;%, égalité %2&#xa0;%, perdre %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Rester&#xa0;: gagner %1&#xa0;%, égalité %2&#xa0;%, perdre %3&#xa0;%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>La prochaine carte vous fait dépasser 21 avec %1&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Donne d’entraînement %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Donne %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Carte suivante au-delà de 21&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Vingt-et-un</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Brûlé</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Votre total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Votre total&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Votre total&#xa0;: %1 · Croupier&#xa0;: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Voici un black-jack très simple, sans partage, ni doublement, ni mises, etc. Il a toutefois deux règles maison. Si vous faites 21 avec vos deux premières cartes, vous gagnez d’office, même si le croupier a 21 avec ses deux premières cartes. Si vous atteignez 21 plus tard, le croupier peut encore égaliser (il peut encore tirer des cartes).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel est fourni SANS AUCUNE GARANTIE. Le programme et ses images de cartes issues de KDE sont des logiciels libres sous GNU GPL, version 2 ou ultérieure.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>À propos de Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>Info &amp;système...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Le jeu de cartes «&#xa0;%1&#xa0;» choisi auparavant est introuvable ou ne peut plus être dessiné&#xa0;; la table montre donc le jeu standard.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (impossible à dessiner)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Tapez le numéro de la donne à jouer.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Ce n’est pas un nombre entier&#xa0;: tapez seulement les chiffres de 0 à 9, sans espace, signe, point ni virgule.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Cette donne n’existe pas&#xa0;: les numéros de donne vont de %1 à %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Donne par numéro</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>Numéro de la &amp;donne, de %1 à %2&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Carte&#xa0;!</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Je reste</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos de Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartes du croupier</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>Afficher les &amp;chances en jouant</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Cartes...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Rejouer cette donne</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>&amp;Donne par numéro...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Comment jouer à Krandel&lt;/h2&gt;&lt;p&gt;Vous jouez une main après l’autre contre le croupier. Celui qui s’approche le plus de 21 sans le dépasser gagne. Il n’y a ni mises, ni partage, ni doublement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La donne&lt;/h3&gt;&lt;p&gt;Chaque partie est distribuée à partir d’un jeu fraîchement battu. Vous recevez deux cartes face visible. Le croupier reçoit une carte face visible et une face cachée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Votre tour&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Carte&#xa0;!&lt;/b&gt; prend une carte de plus. &lt;b&gt;Je reste&lt;/b&gt; garde votre jeu et passe la main au croupier. Quand vos cartes atteignent 21 ou plus, votre tour s’arrête de lui-même.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ce que valent les cartes&lt;/h3&gt;&lt;p&gt;Les cartes numérotées valent leur nombre&#xa0;; le valet, la dame et le roi valent 10. Un as vaut 11, ou 1 quand 11 ferait dépasser 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Le tour du croupier&lt;/h3&gt;&lt;p&gt;Le croupier retourne sa carte cachée et tire tant que son total est inférieur à 15&#xa0;; il reste à 15 ou plus, même quand un as y compte pour 11.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Règles maison&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 avec vos deux premières cartes gagne aussitôt, même si les deux premières cartes du croupier font aussi 21.&lt;/li&gt;&lt;li&gt;21 avec plus de deux cartes laisse encore jouer le croupier&#xa0;: il peut égaliser.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Ce que disent les lignes de résultat&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21&#xa0;! Vous gagnez&#xa0;!&lt;/b&gt;&#xa0;: vos deux premières cartes font 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21&#xa0;!&lt;/b&gt; puis &lt;b&gt;Désolé... égalité&#xa0;!&lt;/b&gt;&#xa0;: vous avez atteint 21 avec plus de cartes et les deux premières cartes du croupier font aussi 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Le croupier a N . Il gagne.&lt;/b&gt;&#xa0;: vous avez dépassé 21 et perdu&#xa0;; N est ce que font les deux premières cartes du croupier.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Le croupier a N .&lt;/b&gt;&#xa0;: le total du croupier après avoir tiré. Puis &lt;b&gt;Le croupier gagne.&lt;/b&gt; quand il est plus près de 21, &lt;b&gt;Vous gagnez&#xa0;!&lt;/b&gt; quand vous l’êtes ou qu’il a dépassé 21, &lt;b&gt;Égalité.&lt;/b&gt; quand les totaux sont égaux.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Touches&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; passe de Carte&#xa0;! à Je reste et à Distribuer&#xa0;; &lt;b&gt;Espace&lt;/b&gt; appuie sur le bouton qui a le focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; distribue une nouvelle partie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; ouvre les menus&#xa0;: Alt+J le menu Jeu, Alt+A le menu Aide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; affiche ces règles.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Règles de Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Donnes numérotées&lt;/h3&gt;&lt;p&gt;Chaque donne a un numéro, affiché en bas à droite de la fenêtre, qui redistribue les mêmes cartes, ici ou sur n’importe quel autre ordinateur. &lt;b&gt;Jeu &amp;gt; Rejouer cette donne&lt;/b&gt; (Ctrl+R) redistribue les cartes de la table&#xa0;; &lt;b&gt;Jeu &amp;gt; Donne par numéro&lt;/b&gt; (Ctrl+D) distribue la donne du numéro que vous tapez, celui qu’un ami vous a transmis, par exemple. Les mains de ces donnes sont un entraînement&#xa0;: les statistiques les laissent de côté et comptent seulement combien vous en avez jouées. Ensuite, Distribuer distribue de nouveau au hasard.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Statistiques et réglages&lt;/h3&gt;&lt;p&gt;Jeu &amp;gt; Statistiques montre vos résultats pour cette session et au total. Une main compte dès que son résultat est écrit&#xa0;; une main quittée avant, par Distribuer, par Quitter ou en fermant la fenêtre, compte comme abandonnée, et comme perdue&#xa0;: dans le taux de victoire comme dans les séries. La place et la taille de la fenêtre ainsi que les statistiques sont conservées dans %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Indice et chances&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Aide &amp;gt; Indice) affiche à côté des cartes du croupier vos chances de gagner, de faire égalité et de perdre si vous restez et si vous tirez, la chance que la prochaine carte vous fasse dépasser 21, et le meilleur coup. Aide &amp;gt; Afficher les chances en jouant les tient à jour après chaque carte. Les chances comptent chaque carte que vous ne voyez pas, la carte cachée aussi, comme pouvant être avec la même probabilité n’importe quelle carte qui n’est pas sur la table.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartes et taille&lt;/h3&gt;&lt;p&gt;Affichage &amp;gt; Cartes choisit le jeu de cartes avec lequel on distribue&#xa0;: le jeu standard, le jeu standard en quatre couleurs (trèfles verts, carreaux bleus) ou tout jeu de cartes des jeux KDE installé sur cet ordinateur. &lt;b&gt;Ctrl++&lt;/b&gt; (ou &lt;b&gt;Ctrl+=&lt;/b&gt;) agrandit toute la table et &lt;b&gt;Ctrl+-&lt;/b&gt; la réduit, par paliers de 100&#xa0;% à 300&#xa0;%&#xa0;; &lt;b&gt;Ctrl+0&lt;/b&gt; lui rend sa taille réelle. &lt;b&gt;Alt+H&lt;/b&gt; ouvre le menu Affichage. Krandel conserve le jeu de cartes et la taille avec ses autres réglages, et dessine chaque jeu une fois pour chaque taille dans %1.&lt;/p&gt;</translation>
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
        <translation>aucune</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Mains jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdues&#xa0;:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Égalités&#xa0;:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Taux de victoire&#xa0;:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 en deux cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Dépassements de 21&#xa0;:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Plus longue série de victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Plus longue série de défaites&#xa0;:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Statistiques de Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Effacer les statistiques cumulées&#xa0;? Les chiffres de cette session restent.</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n victoire</numerusform>
            <numerusform>%n victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n défaite</numerusform>
            <numerusform>%n défaites</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Mains d’entraînement (non comptées)&#xa0;:</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Abandonnées, comptées perdues&#xa0;:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
