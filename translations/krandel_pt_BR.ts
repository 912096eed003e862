<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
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
        <translation>O Krandel não consegue carregar a imagem de carta “%1” da pasta “%2” (%3).

O Krandel carrega as imagens das cartas da pasta em que é iniciado e não pode jogar sem elas. Ele será fechado agora.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>não é um bitmap do Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>é um tipo de bitmap que o Krandel não exibe</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>o cabeçalho indica um tamanho que nenhuma imagem de carta pode ter</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>o arquivo termina antes da última linha de pixels</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>as linhas compactadas não preenchem a imagem exatamente</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>um pixel indica uma cor que não está na paleta</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>o cabeçalho põe os pixels fora do arquivo</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>não há memória suficiente para ela</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Uso: krandel [opções]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: vinte-e-um contra a banca. Sem opções, abre a mesa de jogo.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Falta uma carta: dê as cartas separadas por vírgulas, como 10h,6s, e depois a carta da banca.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>“%1” não é uma carta: uma carta é um valor (A, 2 a 10, J, Q, K) e um naipe (s, d, c, h), como 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>“%1” foi dada duas vezes: cada carta está no baralho uma só vez.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Dê pelo menos duas cartas para o jogador.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Dê no máximo oito cartas para o jogador.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>As cartas do jogador somam 21 ou mais: a mão acabou.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Parar: ganha %1%, empata %2%, perde %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Pedir: ganha %1%, empata %2%, perde %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Próxima carta estoura: %1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Melhor: Pedir</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Melhor: Parar</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds precisa das cartas do jogador e da carta aberta da banca, como: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Mostra as chances de parar e de pedir com as cartas JOGADOR contra a carta aberta BANCA da banca, e sai; por exemplo: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal precisa de um número de jogo, um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>O número de jogo “%1” não é um número inteiro; os números de jogo vão de %2 a %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Não existe o jogo %1; os números de jogo vão de %2 a %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Começa com o jogo deste número, de %1 a %2; as mãos dele são de treino e ficam fora das estatísticas.</translation>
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
        <translation>%1 em quatro cores</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>não existe a plataforma de exibição “%1” (as disponíveis são %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>nenhum display X foi indicado, pois DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>não é possível abrir o display X “%1”</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>nenhum display Wayland foi encontrado, pois XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>não é possível abrir o display Wayland “%1”</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>O Krandel não pode iniciar: %1. Inicie-o a partir de uma sessão de desktop ou indique um display em execução em DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Você ganhou!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Que pena... empate!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Banca: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. A banca ganha.</translation>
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
        <translation>A banca ganha.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Você ganhou!</translation>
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
        <translation>Suas cartas: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Você comprou %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Carta aberta da banca: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Cartas da banca: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Seu total: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Jogo de treino %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Jogo %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>É melhor pedir.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>É melhor parar.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Pedir: ganha %1%, empata %2%, perde %3%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Parar: ganha %1%, empata %2%, perde %3%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>A próxima carta estoura você com %1%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Jogo de treino %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Jogo %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Ganha</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empata</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perde</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Próxima carta estoura: %1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Vinte e um</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Estourou</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Ganhou</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Perdeu</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Seu total: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Seu total: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Seu total: %1 · Banca: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Este é um blackjack bem simples, sem dividir mãos, dobrar, apostas etc. Mas ele tem duas regras da casa. Se você fizer 21 com as duas primeiras cartas, ganha na hora, mesmo que a banca tenha 21 com as duas primeiras dela. Se você chegar a 21 depois, a banca ainda pode empatar (ou seja, ainda pode comprar cartas).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>O Krandel vem SEM NENHUMA GARANTIA. Ele e suas cartas do KDE são software livre sob a GNU GPL, versão 2 ou posterior.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Sobre o Krandel</translation>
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
        <translation>Cartas</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>O baralho “%1” escolhido antes não foi encontrado ou não pode mais ser desenhado, por isso a mesa mostra o baralho padrão.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Baralhos</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (não pode ser desenhado)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Digite o número do jogo que você quer jogar.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Isso não é um número inteiro: digite só os algarismos de 0 a 9, sem espaços, sinais nem pontos.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Esse jogo não existe: os números de jogo vão de %1 a %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Jogo por número</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>&amp;Número do jogo, de %1 a %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Suas cartas</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartas da banca</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Sobre o Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta virada para baixo</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>Mostrar as &amp;chances durante o jogo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Cartas...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Repetir este jogo</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>&amp;Jogo por número...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Como jogar Krandel&lt;/h2&gt;&lt;p&gt;Você joga uma mão de cada vez contra a banca. Ganha quem chegar mais perto de 21 sem passar. Não há apostas, divisões nem dobras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;A distribuição&lt;/h3&gt;&lt;p&gt;Cada partida é dada com um baralho recém-embaralhado. Você recebe duas cartas viradas para cima. A banca recebe uma carta virada para cima e uma virada para baixo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sua vez&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Pedir&lt;/b&gt; pega mais uma carta. &lt;b&gt;Parar&lt;/b&gt; fica com o que você tem e passa a vez para a banca. Quando suas cartas chegam a 21 ou mais, sua vez termina sozinha.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quanto valem as cartas&lt;/h3&gt;&lt;p&gt;As cartas numéricas valem o seu número; valete, dama e rei valem 10. O ás vale 11, ou 1 quando 11 faria a mão passar de 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;A vez da banca&lt;/h3&gt;&lt;p&gt;A banca vira a carta fechada e compra enquanto o total dela for menor que 15; com 15 ou mais ela para, também quando um ás conta 11 nele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Regras da casa&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 com as suas duas primeiras cartas ganha na hora, mesmo quando as duas primeiras cartas da banca também somam 21.&lt;/li&gt;&lt;li&gt;21 com mais de duas cartas ainda deixa a banca jogar: ela pode empatar.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;O que as linhas de resultado significam&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Você ganhou!&lt;/b&gt;: suas duas primeiras cartas somaram 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; e depois &lt;b&gt;Que pena... empate!&lt;/b&gt;: você chegou a 21 com mais cartas e as duas primeiras cartas da banca também somaram 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Banca: N . A banca ganha.&lt;/b&gt;: você passou de 21 e perdeu; N é o que somam as duas primeiras cartas da banca.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Banca: N .&lt;/b&gt;: o total da banca depois de comprar. Depois, &lt;b&gt;A banca ganha.&lt;/b&gt; quando a banca está mais perto de 21, &lt;b&gt;Você ganhou!&lt;/b&gt; quando você está ou a banca passou de 21, &lt;b&gt;Empate.&lt;/b&gt; quando os totais são iguais.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; passa entre Pedir, Parar e Novo jogo; &lt;b&gt;Espaço&lt;/b&gt; aciona o botão que está em foco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; dá as cartas de um novo jogo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; abre os menus: Alt+J o menu Jogo, Alt+A o menu Ajuda.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; mostra estas regras.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Como jogar Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jogos numerados&lt;/h3&gt;&lt;p&gt;Cada jogo tem um número, no canto inferior direito da janela, que dá as mesmas cartas de novo, aqui ou em qualquer outro computador. &lt;b&gt;Jogo &amp;gt; Repetir este jogo&lt;/b&gt; (Ctrl+R) dá de novo as cartas que estão na mesa; &lt;b&gt;Jogo &amp;gt; Jogo por número&lt;/b&gt; (Ctrl+D) dá o jogo do número que você digitar, por exemplo um que um amigo passou para você. As mãos desses jogos são de treino: as estatísticas as deixam de fora e só contam quantas você jogou. Depois, Novo jogo volta a dar as cartas ao acaso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Estatísticas e configurações&lt;/h3&gt;&lt;p&gt;Jogo &amp;gt; Estatísticas mostra como você se saiu nesta sessão e no total. Uma mão conta assim que o resultado dela é escrito; uma mão deixada antes disso, com Novo jogo, com Sair ou fechando a janela, conta como abandonada, e como perdida: na taxa de vitórias e nas sequências. A posição e o tamanho da janela e as estatísticas ficam guardados em %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dica e chances&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Ajuda &amp;gt; Dica) mostra ao lado das cartas da banca suas chances de ganhar, empatar e perder se você parar e se pedir, a chance de a próxima carta passar de 21, e qual jogada é melhor. Ajuda &amp;gt; Mostrar as chances durante o jogo as mantém atualizadas após cada carta. As chances contam cada carta que você não vê, inclusive a carta virada para baixo, como igualmente provável de ser qualquer carta que não está na mesa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartas e tamanho&lt;/h3&gt;&lt;p&gt;Exibir &amp;gt; Cartas escolhe o baralho com que as cartas são dadas: o baralho padrão, o baralho padrão em quatro cores (paus verdes, ouros azuis) ou qualquer baralho dos jogos de cartas do KDE instalado neste computador. &lt;b&gt;Ctrl++&lt;/b&gt; (ou &lt;b&gt;Ctrl+=&lt;/b&gt;) aumenta a mesa inteira e &lt;b&gt;Ctrl+-&lt;/b&gt; a diminui, em passos de 100% a 300%; &lt;b&gt;Ctrl+0&lt;/b&gt; a devolve ao tamanho real. &lt;b&gt;Alt+E&lt;/b&gt; abre o menu Exibir. O Krandel guarda o baralho e o tamanho com as outras configurações e desenha cada baralho uma vez para cada tamanho em %1.&lt;/p&gt;</translation>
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
            <numerusform>%n vitória</numerusform>
            <numerusform>%n vitórias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n derrota</numerusform>
            <numerusform>%n derrotas</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Mãos jogadas:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganhas:</translation>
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
        <translation>Taxa de vitórias:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 com duas cartas:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Estouros:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Sequência atual:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Maior sequência de vitórias:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Maior sequência de derrotas:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Estatísticas do Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>No total</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zerar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Zerar as estatísticas totais? As contagens desta sessão continuam.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Mãos de treino (não contam):</translation>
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
