#include "frm_main.h"

#include "announcement.h"
#include "caption_fit.h"
#include "card_loader.h"
#include "card_names.h"
#include "card_widget.h"
#include "hand_group.h"
#include "key_presses.h"
#include "numbered_deals.h"
#include "placement.h"
#include "program_icon.h"
#include "spoken_card_name.h"
#include "spoken_news.h"
#include "table_accessibility.h"
#include "table_layout.h"
#include "table_status_bar.h"
#include "translated_line.h"
#include "turns.h"
#include "twips.h"
#include "written_lines.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace krandel {

namespace {

QRect SlotRect(int slot) {
    const bool dealer = slot >= kDealerUpSlot;
    const int column = dealer ? slot - kDealerUpSlot : slot;
    return TwipsRect(kCardRowLeft + kCardSpacing * column, dealer ? kDealerRowTop : kPlayerRowTop,
                     kCardWidth, kCardHeight);
}

QPushButton* MakeButton(const QString& caption, const char* name, int top, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(TwipsRect(kButtonColumnLeft, top, kButtonWidth, kButtonHeight));
    button->setAutoDefault(false);
    PressByKeys(button);
    return button;
}

} // namespace

frmMain::frmMain(GameState& state, NumberedDeals& random, SettingsStore& settings)
    : state_(state), deals_(random), settings_(settings) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Krandel"));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    InstallTableAccessibility();
    BuildTable();
    BuildMenus();
    // The least size that holds the menu bar, the table and the status bar is known once the
    // layout has been worked out. Showing the window would work it out only once the platform's
    // window exists, and growing that one places it by its inside rather than its frame; so the
    // frame restored here is held to that size from the start.
    ensurePolished();
    layout()->activate();

    restoredFrame_ = RestorePlacement(*this, settings_);
    new PlacementKeeper(*this, settings_);
    Play([&] { OpeningDeal(state_, *this, random); });
    statusBar_->ShowDeal(deals_.Current(), deals_.CurrentWasAsked());
    FocusFirstEnabledButton();
}

void frmMain::FitRestoredFrame() {
    FitFrame(*this, restoredFrame_);
}

void frmMain::BuildTable() {
    lines_ = new WrittenLines(this);
    lines_->setObjectName(QStringLiteral("Table"));
    lines_->setAccessibleName(tr("Card table"));
    // Nothing on the table moves with the window, so the window never shrinks it: a frame stored
    // too small for the menu bar, the table and the status bar grows to hold them.
    lines_->setMinimumSize(TwipsToPixels(kTableWidth), TwipsToPixels(kTableHeight));
    setCentralWidget(lines_);
    statusBar_ = new TableStatusBar(this);
    setStatusBar(statusBar_);

    // Siblings stack in the order they are made: each card above the one to its left, the cover
    // above every card, the buttons above everything.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Card1[slot] = new CardWidget(lines_);
        Card1[slot]->setObjectName(QStringLiteral("Card1_%1").arg(slot));
        Card1[slot]->setGeometry(SlotRect(slot));
    }
    Image1 = new CardWidget(lines_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(SlotRect(kHoleSlot));

    playerHand_ = new HandGroup(tr("Your cards"), lines_);
    for (int slot = 0; slot < kDealerUpSlot; ++slot) {
        playerHand_->AddCard(Card1[slot]);
    }
    dealerHand_ = new HandGroup(tr("Dealer's cards"), lines_);
    dealerHand_->AddCard(Card1[kDealerUpSlot]);
    dealerHand_->AddCard(Image1);
    for (int slot = kHoleSlot; slot < kSlotCount; ++slot) {
        dealerHand_->AddCard(Card1[slot]);
    }

    //: A narrow button: no wider than "New Game"
    Command1 = MakeButton(tr("Hit Me"), "Command1", kHitMeTop, lines_);
    //: A narrow button: no wider than "New Game"
    Command2 = MakeButton(tr("Stay"), "Command2", kStayTop, lines_);
    //: A narrow button: deals a fresh hand; no wider than "New Game"
    Command3 = MakeButton(tr("New Game"), "Command3", kNewGameTop, lines_);
    FitCaptionFont({Command1, Command2, Command3});
    connect(Command1, &QPushButton::clicked, this, [this] {
        Play([this] { Hit(state_, *this); });
        emit Played();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        Play([this] { Stay(state_, *this); });
        emit Played();
    });
    connect(Command3, &QPushButton::clicked, this, &frmMain::NewGameRequested);

    announcement_ = new Announcement(lines_);
}

void frmMain::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuFileNew = mnuFile->addAction(tr("&New"));
    mnuFileNew->setObjectName(QStringLiteral("mnuFileNew"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuFileNew, &QAction::triggered, this, &frmMain::NewGameRequested);
    QAction* mnuFileReplay = mnuFile->addAction(tr("&Replay This Deal"));
    mnuFileReplay->setObjectName(QStringLiteral("mnuFileReplay"));
    mnuFileReplay->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(mnuFileReplay, &QAction::triggered, this, &frmMain::ReplayRequested);
    QAction* mnuFileDealNumber = mnuFile->addAction(tr("Play &Deal Number..."));
    mnuFileDealNumber->setObjectName(QStringLiteral("mnuFileDealNumber"));
    mnuFileDealNumber->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuFileDealNumber, &QAction::triggered, this, &frmMain::DealNumberRequested);
    QAction* mnuFileStatistics = mnuFile->addAction(tr("&Statistics..."));
    mnuFileStatistics->setObjectName(QStringLiteral("mnuFileStatistics"));
    connect(mnuFileStatistics, &QAction::triggered, this, &frmMain::StatisticsRequested);
    QAction* mnuFileExit = mnuFile->addAction(tr("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::ExitRequested);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuHelpRules = mnuHelp->addAction(tr("How to &Play"));
    mnuHelpRules->setObjectName(QStringLiteral("mnuHelpRules"));
    mnuHelpRules->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuHelpRules, &QAction::triggered, this, &frmMain::RulesRequested);
    QAction* mnuHelpAbout = mnuHelp->addAction(tr("&About "));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::AboutRequested);
}

// Cards and lines are pictures to a screen reader; after every move the player is also told in
// words what it changed.
void frmMain::Play(const std::function<void()>& move) {
    turnedUp_.clear();
    const qsizetype firstNewLine = lines_->Lines().size();
    move();
    statusBar_->ShowHand(state_);
    Announce(firstNewLine);
}

void frmMain::Announce(qsizetype firstNewLine) {
    MoveNews news;
    for (int slot : turnedUp_) {
        if (slot < kDealerUpSlot) {
            news.playerCards << Card1[slot]->accessibleName();
        } else if (slot == kDealerUpSlot) {
            news.dealerUpCard = Card1[slot]->accessibleName();
            news.deal = deals_.Current();
            news.practice = deals_.CurrentWasAsked();
        }
    }
    news.playerTotal = state_.PlayerTotal;
    if (std::ranges::find(turnedUp_, kHoleSlot) != turnedUp_.end()) {
        for (QWidget* card : dealerHand_->ShownCards()) {
            news.dealerCards << card->accessibleName();
        }
    }
    news.lines = lines_->Lines().mid(firstNewLine);
    playerHand_->SetDescription(SpokenNews::PlayerTotal(state_.PlayerTotal));

    // A screen reader reads the focused button's description with it, so the news of the last move
    // is the description of the buttons that have the focus while the hand goes on.
    const QString spoken = SpokenNews::Of(news);
    if (Command1->isEnabled()) {
        Command1->setAccessibleDescription(spoken);
        Command2->setAccessibleDescription(spoken);
        // The focus stays put after a hit, and a reader does not read a description that
        // changes: it is told in a notification. The opening deal needs none, since the window
        // comes up with the focus on Hit Me.
        if (isVisible()) {
            announcement_->Say(spoken);
        }
    } else {
        // The hand is over. New Game is all that is left to press, and arriving there the
        // reader reads the outcome with it; the description comes first, or the reader would
        // read the button without it.
        announcement_->Withdraw();
        Command3->setAccessibleDescription(spoken);
        Command3->setFocus();
    }
}

void frmMain::FocusFirstEnabledButton() {
    for (QPushButton* button : {Command1, Command2, Command3}) {
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
}

void frmMain::SetSlotVisible(int slot, bool visible) {
    Card1[slot]->setVisible(visible);
    if (visible) {
        turnedUp_.push_back(slot);
    }
}

void frmMain::SetSlotFace(int slot, int rank, int suit) {
    const std::string name = FacePictureName(rank, suit);
    if (!name.empty()) {
        Card1[slot]->SetPicture(LoadCardPicture(name));
        Card1[slot]->setAccessibleName(SpokenCardName(rank, suit));
    }
}

void frmMain::SetCoverVisible(bool visible) {
    Image1->setVisible(visible);
}

void frmMain::SetCoverBack() {
    Image1->SetPicture(LoadCardPicture(kCardBackPictureName));
    Image1->setAccessibleName(tr("Face-down card"));
}

void frmMain::WriteLine(const std::vector<LineItem>& items) {
    lines_->AddLine(TranslatedLine(items));
}

void frmMain::DisablePlayButtons() {
    // Disabling the focused button would pass the focus on through Stay to New Game, and a reader
    // would announce every stop before the outcome is known; the focus waits for it instead.
    if (QWidget* focused = focusWidget(); focused == Command1 || focused == Command2) {
        focused->clearFocus();
    }
    Command1->setEnabled(false);
    Command2->setEnabled(false);
}

// The show event comes before the platform window exists; this one comes after it, when a
// compositor that leaves the decoration to the program (Wayland) has it drawn, and no move follows.
bool frmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::ShowToParent) {
        // The table is played from the keyboard as much as with the mouse, so the focused
        // button shows its ring from the start, not only after the first Tab. Showing a window
        // clears the mark, so it is set once the window is shown.
        setAttribute(Qt::WA_KeyboardFocusChange);
        FitFrameOnceDecorated();
    }
    return handled;
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrameOnceDecorated();
}

// The first window of a run learns the window manager's decoration only once it is framed on
// screen, at once on some platforms and a moment after showing on others; then its size is set
// again so that the outer frame is the one that was stored.
void frmMain::FitFrameOnceDecorated() {
    if (!frameFitted_ && isVisible() && frameGeometry() != geometry()) {
        frameFitted_ = true;
        FitFrame(*this, restoredFrame_);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    SavePlacement(*this, settings_);
    emit Unloaded();
    // The unloaded window is only deleted once the event loop comes round again; input already on
    // its way to it must find it as dead as it will be, or a quick press on its Hit Me would play
    // the next game's cards on this table.
    setEnabled(false);
    QMainWindow::closeEvent(event);
}

} // namespace krandel
