/*
 * Builds the rules window. RulesText joins translated HTML sections into one page and fills in the
 * settings file's path, the card cache folder and the version. The constructor shows that page in
 * a text browser above a single Close button. The dialog has no parent, so it is a top-level
 * window of its own, and it deletes itself when closed.
 */
#include "frm_rules.h"

#include "rendered_deck.h"
#include "settings_store.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace krandel {

namespace {

// Each section is a separate translatable string, so a translator sees one heading and its text at
// a time. Both paths are read each time the page is built, so they show where the files are when
// the window opens.
QString RulesText() {
    // A SettingsStore is made here only for its file name; native separators show backslashes on
    // Windows, as the user's file manager would.
    const QString settingsFile = QDir::toNativeSeparators(SettingsStore().FileName());
    const QString cardCache = QDir::toNativeSeparators(CardCacheFolder());
    // Paths go into the HTML through %1 and are escaped first, so a folder name holding '<' or '&'
    // cannot break the markup around it.
    const QStringList parts{
        frmRules::tr(
            "<h2>How to play Krandel</h2>"
            "<p>You play one hand at a time against the dealer. Whoever comes closer to 21 "
            "without going over wins. There are no bets, no splits and no doubling.</p>"),
        frmRules::tr("<h3>The deal</h3>"
                     "<p>Every game is dealt from a fresh deck. You get two cards face up. The "
                     "dealer gets one card face up and one face down, the hole card.</p>"),
        frmRules::tr("<h3>Your turn</h3>"
                     "<p><b>Hit Me</b> takes another card. <b>Stay</b> keeps what you have and "
                     "hands over to the dealer. When your cards reach 21 or more, your turn ends "
                     "by itself.</p>"),
        frmRules::tr("<h3>What the cards count</h3>"
                     "<p>Number cards count their number, Jack, Queen and King count 10. An ace "
                     "counts 11, or 1 when 11 would take the hand over 21.</p>"),
        frmRules::tr("<h3>The dealer's turn</h3>"
                     "<p>The dealer turns the hole card over and draws while the dealer's total is "
                     "under 15, and stands on 15 or more, also when an ace counts 11 in it.</p>"),
        frmRules::tr("<h3>House rules</h3>"
                     "<ul><li>21 with your first two cards wins at once, even when the dealer's "
                     "first two cards make 21 too.</li>"
                     "<li>21 with more than two cards still lets the dealer play: the dealer can "
                     "tie it.</li></ul>"),
        frmRules::tr("<h3>What the result lines mean</h3><ul>"
                     "<li><b>21! You Win!</b>: your first two cards made 21.</li>"
                     "<li><b>21!</b> then <b>Sorry... it's a draw!</b>: you reached 21 with more "
                     "cards and the dealer's first two cards made 21 as well.</li>"
                     "<li><b>Dealer: N . Dealer Wins.</b>: you went over 21 and lost; N is what "
                     "the dealer's first two cards make.</li>"
                     "<li><b>Dealer Total: N .</b>: the dealer's total after drawing. Then "
                     "<b>Dealer wins.</b> when the dealer is closer to 21, <b>You win!</b> when "
                     "you are or the dealer went over 21, <b>Draw.</b> when the totals are "
                     "equal.</li></ul>"),
        frmRules::tr("<h3>Keys</h3><ul>"
                     "<li><b>Tab</b> moves between Hit Me, Stay and New Game; <b>Space</b> "
                     "presses the one with the focus.</li>"
                     "<li><b>Ctrl+N</b> deals a new game.</li>"
                     "<li><b>Alt</b> opens the menus: Alt+F the File menu, Alt+H the Help "
                     "menu.</li>"
                     "<li><b>F1</b> shows these rules.</li></ul>"),
        frmRules::tr("<h3>Numbered deals</h3>"
                     "<p>Every deal has a number, shown at the bottom right of the window, that "
                     "deals the same cards again, here or on any other computer. <b>File &gt; "
                     "Replay This Deal</b> (Ctrl+R) deals the cards on the table again; <b>File "
                     "&gt; Play Deal Number</b> (Ctrl+D) deals the number you type, one a friend "
                     "passed on, say. Hands of such deals are practice: the statistics leave them "
                     "out and only count how many you played. New Game deals at random "
                     "again.</p>"),
        frmRules::tr("<h3>Hint and the odds</h3>"
                     "<p><b>H</b> (Help &gt; Hint) shows beside the dealer's cards your chances "
                     "of winning, drawing and losing if you stay and if you hit, the chance that "
                     "the next card takes you over 21, and which move is better. Help &gt; Show "
                     "the Odds While Playing keeps them in view after every card. The chances "
                     "count every card you cannot see, the hole card too, as equally likely to be "
                     "any card that is not on the table.</p>"),
        frmRules::tr("<h3>Cards and size</h3>"
                     "<p>View &gt; Cards chooses the deck the game is dealt from: the standard "
                     "deck, the standard deck in four colours (green clubs, blue diamonds) or any "
                     "deck of KDE's card games installed on this computer. <b>Ctrl++</b> (or "
                     "<b>Ctrl+=</b>) makes the whole table larger and <b>Ctrl+-</b> smaller, in "
                     "steps from 100 % to 300 %; <b>Ctrl+0</b> brings it back to its actual size. "
                     "<b>Alt+V</b> opens the View menu. Krandel keeps the deck and the size with "
                     "its other settings, and draws each deck once for each size into %1.</p>")
            .arg(cardCache.toHtmlEscaped()),
        frmRules::tr("<h3>Statistics and settings</h3>"
                     "<p>File &gt; Statistics shows how you have done this session and all time. "
                     "A hand counts once its result is written; a hand left before that, by New "
                     "Game, by Exit or by closing the window, counts as abandoned, and as lost: in "
                     "the win rate and in the streaks. The window's place and size and the "
                     "statistics are kept in %1.</p>")
            .arg(settingsFile.toHtmlEscaped()),
        frmRules::tr("<p>Krandel %1</p>").arg(QStringLiteral(KRANDEL_VERSION)),
    };
    // Each part carries its own block tags (h2, h3, p, ul), so no separator is needed between
    // them.
    return parts.join(QString());
}

} // namespace

// With Qt::Window and only the title and close hints, the frame gets a title and a close button
// and nothing else; no parent means no other window owns or centres it.
frmRules::frmRules()
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Object names let findChild and style sheets reach the dialog and its widgets by name.
    setObjectName(QStringLiteral("frmRules"));
    // Closing deletes the dialog, so a caller must not keep its pointer after it is closed and
    // needs a new frmRules for each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("How to Play Krandel"));

    txtRules = new QTextBrowser;
    txtRules->setObjectName(QStringLiteral("txtRules"));
    // The browser has no label beside it, so screen readers get this name instead.
    txtRules->setAccessibleName(tr("Rules"));
    // The browser owns the document built from this HTML and scrolls it; links and selection come
    // with QTextBrowser.
    txtRules->setHtml(RulesText());

    auto* buttons = new QDialogButtonBox;
    // The & makes Alt+C press Close; RejectRole lets the button box place it where the platform
    // puts a dismissing button.
    cmdClose = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // reject ends the dialog the way Escape and the title bar's close button do, so every way out
    // takes the same path.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Made with the dialog as its parent, the layout is installed on it and takes ownership of the
    // widgets added below.
    auto* layout = new QVBoxLayout(this);
    // The text is added first and stretches with the window, while the buttons keep their height
    // at the bottom.
    layout->addWidget(txtRules);
    // The buttons go last, so Close stays at the bottom whatever size the window is given.
    layout->addWidget(buttons);
    // Room for a few sections at a time, and never more than the screen: a large scale or a small
    // screen scrolls the text instead of pushing Close out of reach.
    resize(QSize(520, 560).boundedTo(screen()->availableGeometry().size() * 0.9));
    // The text takes the keys first, so that arrows and Page Down scroll it at once.
    txtRules->setFocus();
}

} // namespace krandel
