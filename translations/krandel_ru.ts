<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CardName</name>
    <message>
        <source>spades</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубен</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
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
        <translation>Krandel не может загрузить изображение карты «%1» из папки «%2» (%3).

Krandel загружает изображения карт из папки, из которой он запущен, и без них играть не может. Сейчас программа будет закрыта.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>это не точечный рисунок Windows</translation>
    </message>
    <message>
        <source>it is a kind of bitmap Krandel does not show</source>
        <translation>Krandel не показывает такой вид точечного рисунка</translation>
    </message>
    <message>
        <source>its header gives a size no card picture can have</source>
        <translation>в заголовке указан размер, которого не может быть у изображения карты</translation>
    </message>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>файл заканчивается раньше последней строки пикселей</translation>
    </message>
    <message>
        <source>its packed rows do not fill the picture exactly</source>
        <translation>сжатые строки не заполняют изображение в точности</translation>
    </message>
    <message>
        <source>a pixel names a colour its palette does not hold</source>
        <translation>пиксель ссылается на цвет, которого нет в палитре</translation>
    </message>
    <message>
        <source>its header places its pixels outside the file</source>
        <translation>заголовок помещает пиксели за пределы файла</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>для него не хватает памяти</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: krandel [options]</source>
        <translation>Использование: krandel [параметры]</translation>
    </message>
    <message>
        <source>krandel: %1</source>
        <translation>krandel: %1</translation>
    </message>
    <message>
        <source>Krandel: twenty-one against the dealer. Without options it opens the card table.</source>
        <translation>Krandel: очко против дилера. Без параметров открывает игровой стол.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>A card is missing: give the cards separated by commas, such as 10h,6s, and the dealer&apos;s card after them.</source>
        <translation>Не хватает карты: перечислите карты через запятую, например 10h,6s, а после них карту дилера.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, h), such as 10h.</source>
        <translation>«%1» — не карта: карта — это достоинство (A, от 2 до 10, J, Q, K) и масть (s, d, c, h), например 10h.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice: every card is in the deck only once.</source>
        <translation>«%1» указана дважды: каждая карта есть в колоде только один раз.</translation>
    </message>
    <message>
        <source>Give at least two cards for the player.</source>
        <translation>Укажите не меньше двух карт игрока.</translation>
    </message>
    <message>
        <source>Give at most eight cards for the player.</source>
        <translation>Укажите не больше восьми карт игрока.</translation>
    </message>
    <message>
        <source>The player&apos;s cards make 21 or more: the hand is over.</source>
        <translation>У игрока 21 или больше: раздача окончена.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%</source>
        <translation>Хватит: выигрыш %1&#xa0;%, ничья %2&#xa0;%, проигрыш %3&#xa0;%</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%</source>
        <translation>Ещё: выигрыш %1&#xa0;%, ничья %2&#xa0;%, проигрыш %3&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Перебор со следующей картой: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Best: Hit</source>
        <translation>Лучше: Ещё</translation>
    </message>
    <message>
        <source>Best: Stay</source>
        <translation>Лучше: Хватит</translation>
    </message>
    <message>
        <source>--odds takes the player&apos;s cards and the dealer&apos;s up card, such as: krandel --odds 10h,6s 9c</source>
        <translation>--odds нужны карты игрока и открытая карта дилера, например: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>Print the chances of Stay and Hit for the player&apos;s cards PLAYER against the dealer&apos;s up card DEALER, and exit; for example: krandel --odds 10h,6s 9c</source>
        <translation>Показать шансы, если остановиться и если взять ещё, для карт ИГРОК против открытой карты ДИЛЕР дилера, и выйти; например: krandel --odds 10h,6s 9c</translation>
    </message>
    <message>
        <source>--deal needs a deal number, a whole number from %1 to %2.</source>
        <translation>--deal требует номер раздачи — целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>The deal number &apos;%1&apos; is not a whole number; deal numbers go from %2 to %3.</source>
        <translation>Номер раздачи «%1» не является целым числом; номера раздач — от %2 до %3.</translation>
    </message>
    <message>
        <source>There is no deal %1; deal numbers go from %2 to %3.</source>
        <translation>Раздачи %1 не существует; номера раздач — от %2 до %3.</translation>
    </message>
    <message>
        <source>Start with the deal of this number, from %1 to %2; its hands are practice, left out of the statistics.</source>
        <translation>Начать с раздачи с этим номером, от %1 до %2; она тренировочная и не учитывается в статистике.</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --deal in the help: --deal &lt;number&gt;</extracomment>
        <translation>номер</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>%1 in four colours</source>
        <translation>%1 в четыре цвета</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>there is no display platform &quot;%1&quot; (there are %2)</source>
        <translation>платформы отображения «%1» нет (есть %2)</translation>
    </message>
    <message>
        <source>no X display is named, as DISPLAY is not set</source>
        <translation>не указан X-дисплей, так как переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be opened</source>
        <translation>не удаётся открыть X-дисплей «%1»</translation>
    </message>
    <message>
        <source>no Wayland display can be found, as XDG_RUNTIME_DIR is not set</source>
        <translation>не удаётся найти Wayland-дисплей, так как переменная XDG_RUNTIME_DIR не задана</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be opened</source>
        <translation>не удаётся открыть Wayland-дисплей «%1»</translation>
    </message>
    <message>
        <source>Krandel cannot start: %1. Start it from a desktop session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).</source>
        <translation>Krandel не может запуститься: %1. Запустите его из сеанса рабочего стола или укажите работающий дисплей в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland).</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>21! You Win!</source>
        <translation>21! Вы выиграли!</translation>
    </message>
    <message>
        <source>21!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Sorry... it&apos;s a draw!</source>
        <translation>Увы... ничья!</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <extracomment>The player went over 21; the dealer&apos;s total follows, then &quot;. Dealer Wins.&quot;</extracomment>
        <translation>Дилер: </translation>
    </message>
    <message>
        <source>. Dealer Wins.</source>
        <translation>. Дилер выиграл.</translation>
    </message>
    <message>
        <source>Dealer Total: </source>
        <extracomment>The dealer&apos;s total follows, then &quot;.&quot;</extracomment>
        <translation>Дилер: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Dealer wins.</source>
        <translation>Дилер выиграл.</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Ничья.</translation>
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
        <translation>Ваши карты: %1.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Новая карта: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card: %1.</source>
        <translation>Открытая карта дилера: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1.</source>
        <translation>Карты дилера: %1.</translation>
    </message>
    <message>
        <source>Your total: %1.</source>
        <translation>Ваши очки: %1.</translation>
    </message>
    <message>
        <source>Practice deal %1.</source>
        <translation>Тренировочная раздача %1.</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Раздача %1.</translation>
    </message>
</context>
<context>
    <name>SpokenOdds</name>
    <message>
        <source>Hit is better.</source>
        <translation>Лучше взять ещё.</translation>
    </message>
    <message>
        <source>Stay is better.</source>
        <translation>Лучше остановиться.</translation>
    </message>
    <message>
        <source>Hit: win %1%, draw %2%, lose %3%.</source>
        <translation>Ещё: выигрыш %1&#xa0;%, ничья %2&#xa0;%, проигрыш %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Stay: win %1%, draw %2%, lose %3%.</source>
        <translation>Хватит: выигрыш %1&#xa0;%, ничья %2&#xa0;%, проигрыш %3&#xa0;%.</translation>
    </message>
    <message>
        <source>The next card busts you with %1%.</source>
        <translation>Следующая карта даст перебор с вероятностью %1&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>SysInfoUnavailable</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>krandel::DealNumberLabel</name>
    <message>
        <source>Practice deal %1</source>
        <extracomment>In the status bar: a deal replayed or chosen by its number, which the statistics leave out</extracomment>
        <translation>Тренировочная раздача %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>In the status bar: the number that plays this deal again</extracomment>
        <translation>Раздача %1</translation>
    </message>
</context>
<context>
    <name>krandel::OddsPanel</name>
    <message>
        <source>Win</source>
        <extracomment>The headings of the columns of chances; short, they share a narrow strip of the table</extracomment>
        <translation>Выигрыш</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Проигрыш</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>The moves as the rows of the odds; as short as the buttons Stay and Hit Me</extracomment>
        <translation>Хватит</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, such as 38.5%, in a narrow column of the odds</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Next card busts: %1%</source>
        <translation>Перебор со следующей картой: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>krandel::TableStatusBar</name>
    <message>
        <source>Twenty-one</source>
        <extracomment>The outcome of a hand whose first two cards made 21, which wins at once</extracomment>
        <translation>Очко</translation>
    </message>
    <message>
        <source>Bust</source>
        <extracomment>The outcome of a hand that went over 21</extracomment>
        <translation>Перебор</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The outcome of a hand the player won</extracomment>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The outcome of a hand the dealer won</extracomment>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The outcome of a hand that ended level</extracomment>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Your total: %1</source>
        <extracomment>The status bar below the table while the hand is played</extracomment>
        <translation>Ваши очки: %1</translation>
    </message>
    <message>
        <source>Your total: %1 · %2</source>
        <extracomment>The status bar below the table after a 21 with the first two cards: the player&apos;s total, then the outcome in a word</extracomment>
        <translation>Ваши очки: %1 · %2</translation>
    </message>
    <message>
        <source>Your total: %1 · Dealer: %2 · %3</source>
        <extracomment>The status bar below the table once the hand is over: the player&apos;s total, the dealer&apos;s, then the outcome in a word</extracomment>
        <translation>Ваши очки: %1 · Дилер: %2 · %3</translation>
    </message>
</context>
<context>
    <name>krandel::frmAbout</name>
    <message>
        <source>This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does have two house rules, however. If you draw 21 with the first two cards, you automatically win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw cards).</source>
        <translation>Это очень простой блэкджек без разделения, удвоения, ставок и т. п. Но в нём два правила заведения. Если у вас 21 с первых двух карт, вы сразу выигрываете, даже если у дилера тоже 21 с первых двух. Если вы наберёте 21 позже, дилер ещё может сыграть вничью (то есть ещё может брать карты).</translation>
    </message>
    <message>
        <source>Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are free software under the GNU GPL, version 2 or later.</source>
        <translation>Krandel поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ. Программа и её карты из KDE — свободное ПО под лицензией GNU GPL версии 2 или более поздней.</translation>
    </message>
    <message>
        <source>About Krandel</source>
        <translation>О программе Krandel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the system&apos;s information tool; the button is narrow</extracomment>
        <translation>О &amp;системе...</translation>
    </message>
</context>
<context>
    <name>krandel::frmCards</name>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; chosen before cannot be found or drawn any more, so the table shows the standard deck.</source>
        <extracomment>%1 is the deck&apos;s name as the settings file keeps it</extracomment>
        <translation>Выбранную ранее колоду «%1» больше не удаётся найти или нарисовать, поэтому на столе стандартная колода.</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <extracomment>Follows a deck&apos;s name in the list</extracomment>
        <translation>%1 (не удаётся нарисовать)</translation>
    </message>
</context>
<context>
    <name>krandel::frmDealNumber</name>
    <message>
        <source>Type the number of the deal to play.</source>
        <translation>Введите номер раздачи.</translation>
    </message>
    <message>
        <source>That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.</source>
        <translation>Это не целое число: вводите только цифры от 0 до 9, без пробелов, знаков и точек.</translation>
    </message>
    <message>
        <source>There is no such deal: deal numbers go from %1 to %2.</source>
        <translation>Такой раздачи нет: номера раздач — от %1 до %2.</translation>
    </message>
    <message>
        <source>Play Deal Number</source>
        <translation>Раздача по номеру</translation>
    </message>
    <message>
        <source>&amp;Deal number, from %1 to %2:</source>
        <translation>&amp;Номер раздачи, от %1 до %2:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
</context>
<context>
    <name>krandel::frmMain</name>
    <message>
        <source>Card table</source>
        <translation>Игровой стол</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Ваши карты</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Карты дилера</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>A narrow button: no wider than &quot;New Game&quot;</extracomment>
        <translation>Хватит</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>A narrow button: deals a fresh hand; no wider than &quot;New Game&quot;</extracomment>
        <translation>Раздать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Правила игры</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;О программе Krandel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Закрытая карта</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подска&amp;зка</translation>
    </message>
    <message>
        <source>Show the &amp;Odds While Playing</source>
        <translation>Показывать &amp;шансы во время игры</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Cards...</source>
        <translation>&amp;Карты...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Replay This Deal</source>
        <translation>&amp;Повторить эту раздачу</translation>
    </message>
    <message>
        <source>Play &amp;Deal Number...</source>
        <translation>&amp;Раздача по номеру...</translation>
    </message>
</context>
<context>
    <name>krandel::frmRules</name>
    <message>
        <source>&lt;h2&gt;How to play Krandel&lt;/h2&gt;&lt;p&gt;You play one hand at a time against the dealer. Whoever comes closer to 21 without going over wins. There are no bets, no splits and no doubling.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Как играть в Krandel&lt;/h2&gt;&lt;p&gt;Вы играете против дилера, по одной раздаче за раз. Выигрывает тот, кто ближе к 21, не перебрав. Ставок, разделения и удвоения нет.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The deal&lt;/h3&gt;&lt;p&gt;Every game is dealt from a fresh deck. You get two cards face up. The dealer gets one card face up and one face down, the hole card.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Раздача&lt;/h3&gt;&lt;p&gt;Каждая игра раздаётся из заново перетасованной колоды. Вы получаете две открытые карты. Дилер получает одну открытую карту и одну закрытую.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Hit Me&lt;/b&gt; takes another card. &lt;b&gt;Stay&lt;/b&gt; keeps what you have and hands over to the dealer. When your cards reach 21 or more, your turn ends by itself.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ваш ход&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Ещё&lt;/b&gt; — взять ещё одну карту. &lt;b&gt;Хватит&lt;/b&gt; — остаться с тем, что есть, и передать ход дилеру. Когда у вас 21 или больше, ваш ход заканчивается сам.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the cards count&lt;/h3&gt;&lt;p&gt;Number cards count their number, Jack, Queen and King count 10. An ace counts 11, or 1 when 11 would take the hand over 21.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Сколько стоят карты&lt;/h3&gt;&lt;p&gt;Карты с числами стоят столько, сколько на них написано; валет, дама и король стоят 10. Туз стоит 11 или 1, если с 11 сумма превысила бы 21.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The dealer&apos;s turn&lt;/h3&gt;&lt;p&gt;The dealer turns the hole card over and draws while the dealer&apos;s total is under 15, and stands on 15 or more, also when an ace counts 11 in it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ход дилера&lt;/h3&gt;&lt;p&gt;Дилер открывает закрытую карту и берёт карты, пока его сумма меньше 15; на 15 и больше он останавливается, даже если туз считается в ней за 11.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 with your first two cards wins at once, even when the dealer&apos;s first two cards make 21 too.&lt;/li&gt;&lt;li&gt;21 with more than two cards still lets the dealer play: the dealer can tie it.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Правила заведения&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;21 с первых двух карт сразу выигрывает, даже если первые две карты дилера тоже дают 21.&lt;/li&gt;&lt;li&gt;21 с более чем двух карт ещё позволяет дилеру сыграть: он может сравнять счёт.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What the result lines mean&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! You Win!&lt;/b&gt;: your first two cards made 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt; then &lt;b&gt;Sorry... it&apos;s a draw!&lt;/b&gt;: you reached 21 with more cards and the dealer&apos;s first two cards made 21 as well.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer: N . Dealer Wins.&lt;/b&gt;: you went over 21 and lost; N is what the dealer&apos;s first two cards make.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dealer Total: N .&lt;/b&gt;: the dealer&apos;s total after drawing. Then &lt;b&gt;Dealer wins.&lt;/b&gt; when the dealer is closer to 21, &lt;b&gt;You win!&lt;/b&gt; when you are or the dealer went over 21, &lt;b&gt;Draw.&lt;/b&gt; when the totals are equal.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Что означают строки результата&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;21! Вы выиграли!&lt;/b&gt;: ваши первые две карты дали 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;21!&lt;/b&gt;, затем &lt;b&gt;Увы... ничья!&lt;/b&gt;: вы набрали 21 более чем двумя картами, а первые две карты дилера тоже дали 21.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дилер: N . Дилер выиграл.&lt;/b&gt;: у вас перебор, и вы проиграли; N — сумма первых двух карт дилера.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дилер: N .&lt;/b&gt;: сумма дилера после добора. Затем &lt;b&gt;Дилер выиграл.&lt;/b&gt;, если дилер ближе к 21, &lt;b&gt;Вы выиграли!&lt;/b&gt;, если ближе вы или у дилера перебор, &lt;b&gt;Ничья.&lt;/b&gt;, если суммы равны.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves between Hit Me, Stay and New Game; &lt;b&gt;Space&lt;/b&gt; presses the one with the focus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; deals a new game.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; opens the menus: Alt+F the File menu, Alt+H the Help menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows these rules.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; переходит между кнопками «Ещё», «Хватит» и «Раздать»; &lt;b&gt;Пробел&lt;/b&gt; нажимает кнопку в фокусе.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+N&lt;/b&gt; раздаёт новую игру.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alt&lt;/b&gt; открывает меню: Alt+И — меню «Игра», Alt+С — меню «Справка».&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; показывает эти правила.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Krandel %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krandel %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to Play Krandel</source>
        <translation>Как играть в Krandel</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numbered deals&lt;/h3&gt;&lt;p&gt;Every deal has a number, shown at the bottom right of the window, that deals the same cards again, here or on any other computer. &lt;b&gt;File &amp;gt; Replay This Deal&lt;/b&gt; (Ctrl+R) deals the cards on the table again; &lt;b&gt;File &amp;gt; Play Deal Number&lt;/b&gt; (Ctrl+D) deals the number you type, one a friend passed on, say. Hands of such deals are practice: the statistics leave them out and only count how many you played. New Game deals at random again.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Номера раздач&lt;/h3&gt;&lt;p&gt;У каждой раздачи есть номер, он показан в правом нижнем углу окна; по нему те же карты раздаются снова, здесь или на любом другом компьютере. &lt;b&gt;Игра &amp;gt; Повторить эту раздачу&lt;/b&gt; (Ctrl+R) раздаёт карты со стола ещё раз; &lt;b&gt;Игра &amp;gt; Раздача по номеру&lt;/b&gt; (Ctrl+D) раздаёт номер, который вы введёте, например присланный другом. Такие раздачи тренировочные: статистика их не учитывает и лишь считает, сколько их было. «Раздать» затем снова раздаёт случайно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics and settings&lt;/h3&gt;&lt;p&gt;File &amp;gt; Statistics shows how you have done this session and all time. A hand counts once its result is written; a hand left before that, by New Game, by Exit or by closing the window, counts as abandoned, and as lost: in the win rate and in the streaks. The window&apos;s place and size and the statistics are kept in %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Статистика и настройки&lt;/h3&gt;&lt;p&gt;Игра &amp;gt; Статистика показывает ваши результаты за этот сеанс и за всё время. Раздача засчитывается, как только записан её результат; раздача, оставленная раньше — через «Раздать», «Выход» или закрытием окна, — считается брошенной, а также проигранной: в доле побед и в сериях. Положение и размер окна и статистика хранятся в %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and the odds&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Help &amp;gt; Hint) shows beside the dealer&apos;s cards your chances of winning, drawing and losing if you stay and if you hit, the chance that the next card takes you over 21, and which move is better. Help &amp;gt; Show the Odds While Playing keeps them in view after every card. The chances count every card you cannot see, the hole card too, as equally likely to be any card that is not on the table.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Подсказка и шансы&lt;/h3&gt;&lt;p&gt;&lt;b&gt;H&lt;/b&gt; (Справка &amp;gt; Подсказка) показывает рядом с картами дилера ваши шансы выиграть, сыграть вничью и проиграть, если остановиться и если взять ещё, вероятность перебора со следующей картой и какой ход лучше. Справка &amp;gt; Показывать шансы во время игры обновляет их после каждой карты. Шансы считают каждую карту, которую вы не видите, и закрытую карту тоже, с равной вероятностью любой картой, которой нет на столе.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cards and size&lt;/h3&gt;&lt;p&gt;View &amp;gt; Cards chooses the deck the game is dealt from: the standard deck, the standard deck in four colours (green clubs, blue diamonds) or any deck of KDE&apos;s card games installed on this computer. &lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the whole table larger and &lt;b&gt;Ctrl+-&lt;/b&gt; smaller, in steps from 100 % to 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its actual size. &lt;b&gt;Alt+V&lt;/b&gt; opens the View menu. Krandel keeps the deck and the size with its other settings, and draws each deck once for each size into %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Карты и размер&lt;/h3&gt;&lt;p&gt;Вид &amp;gt; Карты выбирает колоду, которой сдают: стандартную колоду, стандартную колоду в четыре цвета (зелёные трефы, синие бубны) или любую колоду карточных игр KDE, установленную на этом компьютере. &lt;b&gt;Ctrl++&lt;/b&gt; (или &lt;b&gt;Ctrl+=&lt;/b&gt;) увеличивает весь стол, а &lt;b&gt;Ctrl+-&lt;/b&gt; уменьшает его, шагами от 100 % до 300 %; &lt;b&gt;Ctrl+0&lt;/b&gt; возвращает исходный размер. &lt;b&gt;Alt+В&lt;/b&gt; открывает меню «Вид». Krandel хранит колоду и размер вместе с остальными настройками и рисует каждую колоду один раз для каждого размера в %1.&lt;/p&gt;</translation>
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
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n победа</numerusform>
            <numerusform>%n победы</numerusform>
            <numerusform>%n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n поражение</numerusform>
            <numerusform>%n поражения</numerusform>
            <numerusform>%n поражений</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Сыграно раздач:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Выиграно:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Проиграно:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Вничью:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Доля побед:</translation>
    </message>
    <message>
        <source>Two-card 21s:</source>
        <translation>21 с двух карт:</translation>
    </message>
    <message>
        <source>Busts:</source>
        <translation>Переборы:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Текущая серия:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Самая длинная серия побед:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Самая длинная серия поражений:</translation>
    </message>
    <message>
        <source>Krandel Statistics</source>
        <translation>Статистика Krandel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Этот сеанс</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Сбросить...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Clear the all-time statistics? This session&apos;s counts stay.</source>
        <translation>Очистить статистику за всё время? Счёт этого сеанса сохранится.</translation>
    </message>
    <message>
        <source>Practice hands (not counted):</source>
        <extracomment>Hands of replayed or chosen deals, which the other rows leave out</extracomment>
        <translation>Тренировочные раздачи (не учитываются):</translation>
    </message>
    <message>
        <source>Abandoned, counted as lost:</source>
        <extracomment>Hands left before their result; each counts among the hands lost</extracomment>
        <translation>Брошено, считается проигрышем:</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A figure of the statistics as a screen reader reads it: the column (&quot;This session&quot; or &quot;All time&quot;), the row&apos;s caption with its colon, then the figure</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
</TS>
