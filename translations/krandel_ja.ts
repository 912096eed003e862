<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>エース</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>ジャック</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>King</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%2の%1</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel はフォルダー「%2」からカード画像「%1」を読み込めません（%3）。

Krandel は起動したフォルダーからカード画像を読み込みます。カード画像がないと遊べないため、終了します。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>Windows ビットマップではありません</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>Krandel が表示しない種類のビットマップです</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>ヘッダーに書かれた大きさが、カード画像としてありえません</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>ピクセルの最後の行より前でファイルが終わっています</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>圧縮された行が画像をちょうど埋めていません</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>パレットにない色を指すピクセルがあります</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>ヘッダーがピクセルの位置をファイルの外にしています</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>メモリが足りません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>使い方: krandel [オプション]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: ディーラーと対戦するブラックジャック。オプションなしで起動するとカードテーブルを開きます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了する。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了する。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>「%1」は予期しない引数です。</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>カードが足りません。カードをコンマで区切って 10h,6s のように指定し、その後にディーラーのカードを指定してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>「%1」はカードではありません。カードはランク (A、2～10、J、Q、K) とスート (s、d、c、h) で、10h のように書きます。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>「%1」が2回指定されています。デッキには同じカードは1枚しかありません。</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>プレイヤーのカードを2枚以上指定してください。</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>プレイヤーのカードは8枚までです。</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>プレイヤーのカードが21以上なので、このハンドは終わっています。</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>スタンド: 勝ち %1%、引き分け %2%、負け %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>ヒット: 勝ち %1%、引き分け %2%、負け %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>次のカードでバスト: %1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>最善: ヒット</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>最善: スタンド</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds にはプレイヤーのカードとディーラーの表向きのカードが必要です。例: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>プレイヤーのカード PLAYER とディーラーの表向きのカード DEALER について、スタンドとヒットの確率を表示して終了する。例: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal にはゲーム番号（%1～%2 の整数）を指定してください。</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>ゲーム番号「%1」は整数ではありません。ゲーム番号は %2～%3 です。</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>ゲーム番号 %1 のゲームはありません。ゲーム番号は %2～%3 です。</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>番号 N のゲーム（%1～%2）から始める。そのハンドは練習として扱い、統計には数えない。</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1（4色）</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>表示プラットフォーム「%1」はありません（あるのは %2 です）</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>DISPLAY が設定されていないため、X ディスプレイが指定されていません</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>X ディスプレイ「%1」を開けません</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR が設定されていないため、Wayland ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>Wayland ディスプレイ「%1」を開けません</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel を起動できません: %1。デスクトップセッションから起動するか、DISPLAY (X11) または WAYLAND_DISPLAY (Wayland) に動作中のディスプレイを指定してください。</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21！あなたの勝ち！</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21！</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>残念…引き分け！</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>ディーラー：</translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>。ディーラーの勝ち。</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>ディーラー：</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>ディーラーの勝ち。</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>あなたの勝ち！</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>引き分け。</translation>
    </message>
</context>
<context>
    <name>SpokenNews</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Your cards: %1.</source>
        <translation>あなたのカード：%1。</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>%1を引きました。</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>ディーラーの表向きのカード：%1。</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>ディーラーのカード：%1。</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>あなたの合計：%1。</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>練習ゲーム、番号 %1。</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>ゲーム番号 %1。</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>ヒットの方が有利です。</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>スタンドの方が有利です。</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>ヒット: 勝ち %1%、引き分け %2%、負け %3%。</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>スタンド: 勝ち %1%、引き分け %2%、負け %3%。</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>次のカードでバストする確率は %1% です。</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報は利用できません</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>練習ゲーム 番号 %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>ゲーム番号 %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>スタンド</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>ヒット</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>次のカードでバスト: %1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>2枚で21</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>バースト</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>負け</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>あなたの合計：%1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>あなたの合計：%1 ／ %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>あなたの合計：%1 ／ ディーラー：%2 ／ %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>スプリット、ダブルダウン、賭けなどのない、ごく基本的なブラックジャックです。ハウスルールが2つあります。最初の2枚で21なら、ディーラーも最初の2枚で21でも、あなたの勝ちです。3枚以上で21になったときは、ディーラーはまだカードを引いて引き分けにできます。</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel には一切の保証がありません。本プログラムと KDE のカード画像は、GNU GPL バージョン2以降の下で配布されるフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>Krandel について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>システム情報(&amp;S)</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>以前に選んだデッキ「%1」が見つからないか描画できないため、テーブルには標準のデッキを表示しています。</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>デッキ</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1（描画できません）</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>プレイするゲームの番号を入力してください。</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>整数ではありません。0～9 の数字だけを入力してください。スペース、符号、小数点は使えません。</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>そのゲームはありません。ゲーム番号は %1～%2 です。</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>番号を指定してプレイ</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>ゲーム番号（%1～%2）(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>プレイ(&amp;P)</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>カードテーブル</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>あなたのカード</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>ディーラーのカード</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>ヒット</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>スタンド</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>新規ゲーム</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規ゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>統計(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Krandel について(&amp;A)</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>伏せたカード</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>プレイ中に確率を表示(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>カード(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>同じゲームをもう一度(&amp;R)</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>番号を指定してプレイ(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Krandel の遊び方&lt;/h2&gt;&lt;p&gt;ディーラーを相手に、1回に1ハンドずつ遊びます。21を超えずに21により近いほうが勝ちです。賭け、スプリット、ダブルダウンはありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;カードの配り方&lt;/h3&gt;&lt;p&gt;ゲームごとに、よく切った新しいデッキから配ります。あなたには表向きのカードが2枚配られます。ディーラーには表向きのカードが1枚と、伏せたカード（ホールカード）が1枚配られます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;あなたの番&lt;/h3&gt;&lt;p&gt;&lt;b&gt;ヒット&lt;/b&gt;でカードをもう1枚引きます。&lt;b&gt;スタンド&lt;/b&gt;で今の手札のまま、ディーラーに番を渡します。カードの合計が21以上になると、あなたの番は自動的に終わります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;カードの数え方&lt;/h3&gt;&lt;p&gt;数札はその数字どおりに、ジャック、クイーン、キングは10と数えます。エースは11と数えますが、11だと合計が21を超える場合は1と数えます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ディーラーの番&lt;/h3&gt;&lt;p&gt;ディーラーはホールカードを表にし、合計が15未満のあいだカードを引き、15以上になるとスタンドします。エースを11と数えている場合も同じです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;ハウスルール&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;最初の2枚で21になれば、ディーラーの最初の2枚も21であっても、すぐにあなたの勝ちです。&lt;/li&gt;&lt;li&gt;3枚以上で21になったときは、まだディーラーがプレイします。ディーラーは引き分けに持ち込めます。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;結果の行の意味&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21！あなたの勝ち！&lt;/b&gt;：最初の2枚で21になりました。&lt;/li&gt;&lt;li&gt;&lt;b&gt;21！&lt;/b&gt;のあとに&lt;b&gt;残念…引き分け！&lt;/b&gt;：3枚以上で21になり、ディーラーの最初の2枚も21でした。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ディーラー： N 。ディーラーの勝ち。&lt;/b&gt;：21を超えて負けました。N はディーラーの最初の2枚の合計です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ディーラー： N 。&lt;/b&gt;：カードを引いたあとのディーラーの合計です。続いて、ディーラーのほうが21に近ければ&lt;b&gt;ディーラーの勝ち。&lt;/b&gt;、あなたのほうが近いかディーラーが21を超えれば&lt;b&gt;あなたの勝ち！&lt;/b&gt;、合計が同じなら&lt;b&gt;引き分け。&lt;/b&gt;と表示されます。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;キー&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; で［ヒット］［スタンド］［新規ゲーム］の間を移動し、&lt;b&gt;Space&lt;/b&gt; でフォーカスのあるボタンを押します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; で新規ゲームを配ります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; でメニューを開きます。Alt+G で［ゲーム］メニュー、Alt+H で［ヘルプ］メニューです。&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; でこのルールを表示します。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Krandel の遊び方</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ゲーム番号&lt;/h3&gt;&lt;p&gt;どのゲームにも番号があり、ウィンドウの右下に表示されます。同じ番号なら、このコンピューターでもほかのコンピューターでも同じカードが配られます。&lt;b&gt;［ゲーム］&amp;gt;［同じゲームをもう一度］&lt;/b&gt;（Ctrl+R）でテーブルのカードをもう一度配り、&lt;b&gt;［ゲーム］&amp;gt;［番号を指定してプレイ］&lt;/b&gt;（Ctrl+D）で入力した番号のゲームを配ります。友だちから教わった番号も使えます。こうしたゲームのハンドは練習として扱われ、統計には含まれず、プレイした数だけが数えられます。［新規ゲーム］で再びランダムに配られます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;統計と設定&lt;/h3&gt;&lt;p&gt;［ゲーム］&amp;gt;［統計］で、このセッションと通算の成績を表示します。ハンドは結果が表示された時点で数えられます。それより前に［新規ゲーム］や［終了］、またはウィンドウを閉じて離れたハンドは、放棄したハンドとして数えられ、負けとしても数えられます（勝率と連勝・連敗に含まれます）。ウィンドウの位置と大きさ、および統計は %1 に保存されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ヒントと確率&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt;（［ヘルプ］&amp;gt;［ヒント］）で、ディーラーのカードの横に、スタンドした場合とヒットした場合の勝ち・引き分け・負けの確率、次のカードで21を超える確率、どちらの手が有利かを表示します。［ヘルプ］&amp;gt;［プレイ中に確率を表示］をオンにすると、カードが配られるたびに更新されます。確率は、見えていないカード（伏せたカードも含む）が、テーブルにないどのカードである可能性も等しいものとして計算します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;カードとサイズ&lt;/h3&gt;&lt;p&gt;［表示］&amp;gt;［カード］で、配るデッキを選びます。標準のデッキ、4色の標準のデッキ（緑のクラブ、青のダイヤ）、またはこのコンピューターにインストールされている KDE のカードゲームのデッキから選べます。&lt;b&gt;Ctrl++&lt;/b&gt;（または &lt;b&gt;Ctrl+=&lt;/b&gt;）でテーブル全体を大きく、&lt;b&gt;Ctrl+-&lt;/b&gt; で小さくします。100% から 300% まで段階的に変わります。&lt;b&gt;Ctrl+0&lt;/b&gt; で実際のサイズに戻ります。&lt;b&gt;Alt+V&lt;/b&gt; で［表示］メニューを開きます。Krandel はデッキとサイズをほかの設定と一緒に保存し、各デッキをサイズごとに一度だけ %1 に描画します。&lt;/p&gt;</translation>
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
            <numerusform>%n連勝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n連敗</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>プレイしたハンド：</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>勝ち：</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>負け：</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>引き分け：</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>勝率：</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>2枚で21：</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>バースト：</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>現在の連勝・連敗：</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>最長連勝：</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>最長連敗：</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Krandel の統計</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>このセッション</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>通算</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>リセット(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>通算の統計を消去しますか？このセッションの記録は残ります。</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>練習ハンド（数えない）：</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>放棄（負けとして計算）：</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1、%2%3</translation>
    </message>
</context>
</TS>
