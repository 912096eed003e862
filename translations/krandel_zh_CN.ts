<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>红桃</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <translation>K</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)</extracomment>
        <translation>%2%1</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Krandel cannot load the card picture &quot;%1&quot; from the folder &quot;%2&quot; (%3).

Krandel loads its card pictures from the folder it is started from and cannot play without them. It will now close.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the folder, %3 why it could not be read</extracomment>
        <translation>Krandel 无法从文件夹“%2”加载纸牌图片“%1”（%3）。

Krandel 从启动时所在的文件夹加载纸牌图片，没有这些图片就无法进行游戏。程序现在将关闭。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>它不是 Windows 位图</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>这是 Krandel 不显示的位图类型</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>文件头给出的尺寸不可能是纸牌图片的尺寸</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>文件在最后一行像素之前就结束了</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>压缩的行没有正好填满图片</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>有像素指向调色板中没有的颜色</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>文件头把像素放在了文件之外</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>用法：krandel [选项]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel：%1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel：与庄家对战的二十一点。不带选项时打开牌桌。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>缺少一张牌：请用逗号分隔各张牌，例如 10h,6s，然后给出庄家的牌。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>“%1”不是一张牌：一张牌由点数 (A、2 到 10、J、Q、K) 和花色 (s、d、c、h) 组成，例如 10h。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>“%1”给出了两次：每张牌在一副牌中只有一张。</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>请至少给出玩家的两张牌。</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>玩家的牌最多八张。</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>玩家的牌已达到 21 点或以上：这一手已经结束。</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>停牌：赢 %1%，平 %2%，输 %3%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>要牌：赢 %1%，平 %2%，输 %3%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>下一张牌爆牌：%1%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>最佳：要牌</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>最佳：停牌</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds 需要玩家的牌和庄家的明牌，例如：krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>显示玩家的牌 PLAYER 对庄家明牌 DEALER 时停牌和要牌的概率，然后退出；例如：krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal 需要一个牌局编号，即 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>牌局编号“%1”不是整数；牌局编号从 %2 到 %3。</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>没有编号为 %1 的牌局；牌局编号从 %2 到 %3。</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>从编号为 N 的牌局开始（%1 到 %2）；这一局为练习，不计入统计。</translation>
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
        <translation>%1（四色）</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>没有显示平台“%1”（可用的有 %2）</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>未设置 DISPLAY，因此没有指定 X 显示</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>无法打开 X 显示“%1”</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>未设置 XDG_RUNTIME_DIR，因此找不到 Wayland 显示</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>无法打开 Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel 无法启动：%1。请在桌面会话中启动它，或在 DISPLAY (X11) 或 WAYLAND_DISPLAY (Wayland) 中指定一个正在运行的显示。</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21 点！你赢了！</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21 点！</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>可惜……平局！</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>庄家：</translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>。庄家赢。</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>庄家总点数：</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>庄家赢。</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>平局。</translation>
    </message>
</context>
<context>
    <name>SpokenNews</name>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Your cards: %1.</source>
        <translation>你的牌：%1。</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>你拿到了%1。</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>庄家的明牌：%1。</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>庄家的牌：%1。</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>你的点数：%1。</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>练习牌局 %1。</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>牌局 %1。</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>要牌更好。</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>停牌更好。</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>要牌：赢 %1%，平 %2%，输 %3%。</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>停牌：赢 %1%，平 %2%，输 %3%。</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>下一张牌让你爆牌的概率为 %1%。</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>练习牌局 %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>牌局 %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>赢</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>平</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>输</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>停牌</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>要牌</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>下一张牌爆牌：%1%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>21 点</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>爆牌</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>赢</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>输</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>平局</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>你的点数：%1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>你的点数：%1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>你的点数：%1 · 庄家：%2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>这是一个非常简单的二十一点游戏，没有分牌、加倍、下注等玩法。不过它有两条特别规则：如果你的前两张牌就是 21 点，你自动获胜，即使庄家的前两张牌也是 21 点；如果你之后才凑到 21 点，庄家仍有机会打平（也就是说，庄家还可以继续要牌）。</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel 不提供任何担保。本程序及其来自 KDE 的纸牌图片均为自由软件，依据 GNU GPL 第 2 版或更高版本授权。</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>关于 Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>系统信息(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>纸牌</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>之前选择的牌组“%1”已找不到或无法绘制，因此牌桌显示标准牌组。</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>牌组</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1（无法绘制）</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>请输入要玩的牌局编号。</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>这不是整数：只能输入数字 0 到 9，不能有空格、符号或小数点。</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>没有这个牌局：牌局编号从 %1 到 %2。</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>按编号开局</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>牌局编号（%1 到 %2）(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>开始(&amp;P)</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>你的牌</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>庄家的牌</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>要牌</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>停牌</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>玩法(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>关于 Krandel(&amp;A)</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>暗牌</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>游戏中显示概率(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>纸牌(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>重玩本局(&amp;R)</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>按编号开局(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Krandel 玩法&lt;/h2&gt;&lt;p&gt;你与庄家对战，每次玩一手牌。谁的点数更接近 21 点且不超过 21 点，谁就赢。没有下注、分牌和加倍。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;发牌&lt;/h3&gt;&lt;p&gt;每局都从一副新洗的牌中发牌。你拿到两张明牌。庄家拿到一张明牌和一张暗牌。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;你的回合&lt;/h3&gt;&lt;p&gt;&lt;b&gt;要牌&lt;/b&gt;：再拿一张牌。&lt;b&gt;停牌&lt;/b&gt;：保留手中的牌，轮到庄家。你的牌达到 21 点或以上时，你的回合自动结束。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;牌的点数&lt;/h3&gt;&lt;p&gt;数字牌按牌面数字计点；J、Q、K 计 10 点。A 计 11 点；如果计 11 点会使总点数超过 21 点，则计 1 点。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;庄家的回合&lt;/h3&gt;&lt;p&gt;庄家翻开暗牌，总点数小于 15 点时继续要牌，达到 15 点或以上就停牌，其中有 A 计 11 点时也一样。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;特别规则&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;前两张牌就是 21 点时立即获胜，即使庄家的前两张牌也是 21 点。&lt;/li&gt;&lt;li&gt;用两张以上的牌达到 21 点时，庄家仍可继续要牌：庄家可以打平。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;结果行的含义&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21 点！你赢了！&lt;/b&gt;：你的前两张牌是 21 点。&lt;/li&gt;&lt;li&gt;&lt;b&gt;21 点！&lt;/b&gt;之后是&lt;b&gt;可惜……平局！&lt;/b&gt;：你用两张以上的牌达到 21 点，而庄家的前两张牌也是 21 点。&lt;/li&gt;&lt;li&gt;&lt;b&gt;庄家： N 。庄家赢。&lt;/b&gt;：你超过了 21 点，输了；N 是庄家前两张牌的点数。&lt;/li&gt;&lt;li&gt;&lt;b&gt;庄家总点数： N 。&lt;/b&gt;：庄家要牌后的总点数。之后，庄家更接近 21 点时显示&lt;b&gt;庄家赢。&lt;/b&gt;，你更接近或庄家超过 21 点时显示&lt;b&gt;你赢了！&lt;/b&gt;，点数相同时显示&lt;b&gt;平局。&lt;/b&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;按键&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; 在“要牌”“停牌”和“新游戏”之间切换；&lt;b&gt;空格&lt;/b&gt;按下有焦点的按钮。&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; 发一局新游戏。&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; 打开菜单：Alt+G 打开“游戏”菜单，Alt+H 打开“帮助”菜单。&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; 显示本规则。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Krandel 玩法</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;牌局编号&lt;/h3&gt;&lt;p&gt;每一局都有一个编号，显示在窗口右下角；用同一个编号，在这台或任何其他电脑上都会发出同样的牌。“游戏 &amp;gt; 重玩本局”（Ctrl+R）重新发出桌上的牌；“游戏 &amp;gt; 按编号开局”（Ctrl+D）发出你输入的编号的牌局，比如朋友告诉你的编号。这些牌局为练习：统计不计入它们，只记录玩了多少局。之后“新游戏”又会随机发牌。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;统计与设置&lt;/h3&gt;&lt;p&gt;“游戏 &amp;gt; 统计”显示你在本次会话和累计的战绩。一手牌在结果显示后即计入；在此之前通过“新游戏”“退出”或关闭窗口离开的一手牌计为放弃，同时计为输：计入胜率和连胜连败。窗口的位置和大小以及统计数据保存在 %1 中。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;提示和概率&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt;（帮助 &amp;gt; 提示）在庄家的牌旁边显示你停牌和要牌时赢、平、输的概率，下一张牌让你超过 21 点的概率，以及哪种做法更好。帮助 &amp;gt; 游戏中显示概率会在每张牌之后更新这些数字。计算时，你看不到的每张牌（包括暗牌）都被视为等可能地是桌上没有的任意一张牌。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;纸牌与大小&lt;/h3&gt;&lt;p&gt;“视图 &amp;gt; 纸牌”选择发牌所用的牌组：标准牌组、四色标准牌组（绿色梅花、蓝色方块），或本机上安装的任何 KDE 纸牌游戏牌组。&lt;b&gt;Ctrl++&lt;/b&gt;（或 &lt;b&gt;Ctrl+=&lt;/b&gt;）放大整个牌桌，&lt;b&gt;Ctrl+-&lt;/b&gt; 缩小，从 100% 到 300% 逐级变化；&lt;b&gt;Ctrl+0&lt;/b&gt; 恢复实际大小。&lt;b&gt;Alt+V&lt;/b&gt; 打开“视图”菜单。Krandel 将牌组和大小与其他设置一起保存，并为每种大小将每个牌组在 %1 中绘制一次。&lt;/p&gt;</translation>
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
            <numerusform>连胜 %n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>连败 %n 局</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>已玩局数：</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>胜：</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>负：</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>平：</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>胜率：</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>两张牌 21 点：</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>爆牌：</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>当前连胜/连败：</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>最长连胜：</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>最长连败：</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Krandel 统计</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>本次会话</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>重置(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>要清除累计统计吗？本次会话的数据会保留。</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>练习局数（不计入）：</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>放弃（计为输）：</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1，%2%3</translation>
    </message>
</context>
</TS>
