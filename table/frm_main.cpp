#include "frm_main.h"

#include "announcement.h"
#include "appearance.h"
#include "caption_fit.h"
#include "card_names.h"
#include "card_widget.h"
#include "frm_cards.h"
#include "hand_group.h"
#include "key_presses.h"
#include "numbered_deals.h"
#include "odds.h"
#include "odds_panel.h"
#include "placement.h"
#include "program_icon.h"
#include "seen_cards.h"
#include "spoken_card_name.h"
#include "spoken_news.h"
#include "spoken_odds.h"
#include "table_accessibility.h"
#include "table_layout.h"
#include "table_pictures.h"
#include "table_status_bar.h"
#include "translated_line.h"
#include "turns.h"
#include "written_lines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace krandel {

namespace {

// Off unless the player turned it on: the odds are worked out only once they are asked for.
const QString kShowOddsKey = QStringLiteral("ShowOdds");
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

QRect SlotRect(TableZoom zoom, int slot) {
    const bool dealer = slot >= kDealerUpSlot;
    const int column = dealer ? slot - kDealerUpSlot : slot;
    return zoom.Rect(kCardRowLeft + kCardSpacing * column, dealer ? kDealerRowTop : kPlayerRowTop,
                     kCardWidth, kCardHeight);
}

QRect ButtonRect(TableZoom zoom, int top) {
    return zoom.Rect(kButtonColumnLeft, top, kButtonWidth, kButtonHeight);
}

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    PressByKeys(button);
    return button;
}

} // namespace

frmMain::frmMain(GameState& state, NumberedDeals& random, SettingsStore& settings,
                 Appearance& appearance)
    : state_(state), deals_(random), settings_(settings), appearance_(appearance),
      zoom_(appearance.Zoom()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Krandel"));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    InstallTableAccessibility();
    BuildTable();
    BuildMenus();
    Arrange();
    PlaceTable();
    ScaleFonts();
    pictures_ = std::make_unique<TablePictures>(appearance_, zoom_, Card1[0]->DevicePictureSize());
    // The least size that holds the menu bar, the table and the status bar is known once the
    // layout has been worked out. Showing the window would work it out only once the platform's
    // window exists, and growing that one places it by its inside rather than its frame; so the
    // frame restored here is held to that size from the start.
    ensurePolished();
    layout()->activate();

    // Zoomed, the table lies in a scroll area that no longer holds the window to the table's size:
    // a default frame grows by the table's growth and the status bar's height instead.
    QSize zoomedTableGrowth =
        zoom_.Size(kTableWidth, kTableHeight) - TableZoom().Size(kTableWidth, kTableHeight);
    if (!zoom_.IsActualSize()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        zoomedTableGrowth += QSize(0, statusBar_->sizeHint().height());
    }
    restoredFrame_ =
        RestorePlacement(*this, settings_, PlatformPositionControl(), zoomedTableGrowth);
    new PlacementKeeper(*this, settings_);
    Play([&] { OpeningDeal(state_, *this, random); });
    statusBar_->ShowDeal(deals_.Current(), deals_.CurrentWasAsked());
    FocusFirstEnabledButton();
}

// The focus moves while the children go, and must no longer reach the table then.
frmMain::~frmMain() {
    disconnect(qApp, nullptr, this, nullptr);
}

void frmMain::FitRestoredFrame() {
    FitFrame(*this, restoredFrame_);
}

void frmMain::BuildTable() {
    lines_ = new WrittenLines(this);
    lines_->setObjectName(QStringLiteral("Table"));
    lines_->setAccessibleName(tr("Card table"));
    setCentralWidget(lines_);
    statusBar_ = new TableStatusBar(this);
    setStatusBar(statusBar_);
    // Whatever takes the focus on a table larger than its window comes into sight, whether Tab
    // took it there or the end of a hand.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (auto* area = qobject_cast<QScrollArea*>(centralWidget());
            area != nullptr && now != nullptr && lines_->isAncestorOf(now)) {
            area->ensureWidgetVisible(now, zoom_.Pixels(kCardRowLeft), zoom_.Pixels(kPlayerRowTop));
        }
    });

    // Siblings stack in the order they are made: each card above the one to its left, the cover
    // above every card, the buttons above everything.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Card1[slot] = new CardWidget(lines_);
        Card1[slot]->setObjectName(QStringLiteral("Card1_%1").arg(slot));
    }
    Image1 = new CardWidget(lines_);
    Image1->setObjectName(QStringLiteral("Image1"));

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

    odds_ = new OddsPanel(lines_);
    odds_->setObjectName(QStringLiteral("Odds"));

    //: A narrow button: no wider than "New Game"
    Command1 = MakeButton(tr("Hit Me"), "Command1", lines_);
    //: A narrow button: no wider than "New Game"
    Command2 = MakeButton(tr("Stay"), "Command2", lines_);
    //: A narrow button: deals a fresh hand; no wider than "New Game"
    Command3 = MakeButton(tr("New Game"), "Command3", lines_);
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

    BuildViewMenu();

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuHelpRules = mnuHelp->addAction(tr("How to &Play"));
    mnuHelpRules->setObjectName(QStringLiteral("mnuHelpRules"));
    mnuHelpRules->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuHelpRules, &QAction::triggered, this, &frmMain::RulesRequested);
    mnuHelpHint = mnuHelp->addAction(tr("&Hint"));
    mnuHelpHint->setObjectName(QStringLiteral("mnuHelpHint"));
    mnuHelpHint->setShortcut(QKeySequence(Qt::Key_H));
    // Held down, H asks once, as the buttons take a held Space or Enter.
    mnuHelpHint->setAutoRepeat(false);
    connect(mnuHelpHint, &QAction::triggered, this, &frmMain::ShowHint);
    mnuHelpShowOdds = mnuHelp->addAction(tr("Show the &Odds While Playing"));
    mnuHelpShowOdds->setObjectName(QStringLiteral("mnuHelpShowOdds"));
    mnuHelpShowOdds->setCheckable(true);
    mnuHelpShowOdds->setChecked(settings_.GetSetting(kShowOddsKey, kOff).trimmed() == kOn);
    connect(mnuHelpShowOdds, &QAction::toggled, this, &frmMain::ShowOddsWhilePlaying);
    QAction* mnuHelpAbout = mnuHelp->addAction(tr("&About "));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::AboutRequested);
}

void frmMain::BuildViewMenu() {
    QMenu* mnuView = menuBar()->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    QAction* mnuViewCards = mnuView->addAction(tr("&Cards..."));
    mnuViewCards->setObjectName(QStringLiteral("mnuViewCards"));
    connect(mnuViewCards, &QAction::triggered, this, &frmMain::ChooseCards);
    mnuView->addSeparator();
    mnuViewZoomIn = mnuView->addAction(tr("Zoom &In"));
    mnuViewZoomIn->setObjectName(QStringLiteral("mnuViewZoomIn"));
    // Ctrl+= as well, for the keyboards that put + on Shift and =.
    mnuViewZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(mnuViewZoomIn, &QAction::triggered, this, [this] { Zoom(zoom_.In()); });
    mnuViewZoomOut = mnuView->addAction(tr("Zoom &Out"));
    mnuViewZoomOut->setObjectName(QStringLiteral("mnuViewZoomOut"));
    mnuViewZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(mnuViewZoomOut, &QAction::triggered, this, [this] { Zoom(zoom_.Out()); });
    mnuViewActualSize = mnuView->addAction(tr("&Actual Size"));
    mnuViewActualSize->setObjectName(QStringLiteral("mnuViewActualSize"));
    mnuViewActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(mnuViewActualSize, &QAction::triggered, this, [this] { Zoom(TableZoom()); });
}

// Every place on the table, from its twips at the table's zoom.
void frmMain::Arrange() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Card1[slot]->setGeometry(SlotRect(zoom_, slot));
    }
    Image1->setGeometry(SlotRect(zoom_, kHoleSlot));
    Command1->setGeometry(ButtonRect(zoom_, kHitMeTop));
    Command2->setGeometry(ButtonRect(zoom_, kStayTop));
    Command3->setGeometry(ButtonRect(zoom_, kNewGameTop));
    odds_->setGeometry(zoom_.Rect(kOddsLeft, kOddsTop, kOddsWidth, kOddsHeight));
    lines_->SetStrip(zoom_.Pixels(kLinesLeft), zoom_.Pixels(kLinesTop), zoom_.Pixels(kLinesRight));
    // Nothing on the table moves with the window, so the window never shrinks it: a frame stored
    // too small for the menu bar, the table and the status bar grows to hold them. Zoomed, the
    // table lies in a scroll area, and the window may be smaller than the table.
    lines_->setMinimumSize(zoom_.Size(kTableWidth, kTableHeight));
    mnuViewZoomIn->setEnabled(zoom_.CanZoomIn());
    mnuViewZoomOut->setEnabled(zoom_.CanZoomOut());
    mnuViewActualSize->setEnabled(!zoom_.IsActualSize());
}

// At actual size the table is the window's client area, as it always was, and a smaller window
// cuts it off; zoomed, it lies in a scroll area, so that a table larger than the screen leaves
// room for can still be seen whole.
void frmMain::PlaceTable() {
    auto* area = qobject_cast<QScrollArea*>(centralWidget());
    if (zoom_.IsActualSize() == (area == nullptr)) {
        return;
    }
    QWidget* focused = focusWidget();
    if (area == nullptr) {
        takeCentralWidget();
        area = new QScrollArea;
        area->setObjectName(QStringLiteral("TableArea"));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->setWidget(lines_);
        setCentralWidget(area);
    } else {
        area->takeWidget();
        setCentralWidget(lines_);
    }
    if (focused != nullptr) {
        focused->setFocus();
    }
}

// The written lines and the captions grow with the table from the window's own font, and the
// captions are fitted to their buttons anew. At actual size the table keeps the font it
// inherits, as it always has.
void frmMain::ScaleFonts() {
    if (!zoom_.IsActualSize() || lines_->testAttribute(Qt::WA_SetFont)) {
        lines_->setFont(zoom_.IsActualSize() ? QFont() : zoom_.Font(font()));
    }
    for (QPushButton* button : {Command1, Command2, Command3}) {
        if (button->testAttribute(Qt::WA_SetFont)) {
            button->setFont(QFont());
        }
    }
    FitCaptionFont({Command1, Command2, Command3});
    statusBar_->Zoom(zoom_);
}

// Every card dealt, and the cover, drawn again from the deck and zoom as they are now.
void frmMain::ShowPictures() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pictures_ = std::make_unique<TablePictures>(appearance_, zoom_, Card1[0]->DevicePictureSize());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const std::string name = FacePictureName(state_.CardRank[slot], state_.CardSuit[slot]);
            !name.empty()) {
            Card1[slot]->SetPicture(pictures_->Load(name));
        }
    }
    if (!Image1->Picture().isNull()) {
        Image1->SetPicture(pictures_->Load(std::string(kCardBackPictureName)));
    }
    QApplication::restoreOverrideCursor();
}

void frmMain::Zoom(TableZoom zoom) {
    if (zoom == zoom_) {
        return;
    }
    const TableZoom before = zoom_;
    // The table's area as the window is now, should a zoom come before the layout caught up.
    layout()->activate();
    const QSize area = centralWidget()->size();
    const int barHeight = statusBar_->height();
    zoom_ = zoom;
    appearance_.SetZoom(zoom_);
    Arrange();
    PlaceTable();
    ScaleFonts();
    ShowPictures();
    // The status bar grows with the zoom too, and would take its room from the table's area. Its
    // new height is known once the layouts have taken in the new font.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    FitWindowToZoom(before, area, statusBar_->sizeHint().height() - barHeight);
}

// The table's area grows or shrinks with the zoom, keeping whatever room around the table the
// player gave it, and zoomed it is never smaller than the table as designed at that zoom; all
// within the screen. It is worked out from the area at actual size, so that zooming in and out
// again comes back to the pixel, unless the player has resized the window in between. A maximized
// window stays as it is.
void frmMain::FitWindowToZoom(TableZoom before, QSize area, int barGrowth) {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    if (area != zoomedArea_) {
        unzoomedArea_ = QSizeF(area) * (100.0 / before.Percent());
    }
    const QSizeF scaled = unzoomedArea_ * (zoom_.Percent() / 100.0);
    QSize grown(static_cast<int>(std::lround(scaled.width())),
                static_cast<int>(std::lround(scaled.height())));
    if (!zoom_.IsActualSize()) {
        grown = grown.expandedTo(zoom_.Size(kTableWidth, kTableHeight));
    }
    zoomedArea_ = grown;
    const QSize lacking = grown - area + QSize(0, barGrowth);
    const QRect frame =
        FrameWithinReach(QRect(frameGeometry().topLeft(), frameGeometry().size() + lacking));
    if (PlatformPositionControl() == PositionControl::Full) {
        move(frame.topLeft());
    }
    FitFrame(*this, frame);
}

void frmMain::ChooseCards() {
    auto* dialog = new frmCards(appearance_.ShownDeck().name, appearance_.MissingDeck(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &frmCards::DeckChosen, this, [this](const Deck& deck) {
        appearance_.ChooseDeck(deck);
        ShowPictures();
    });
    dialog->open();
}

// Cards and lines are pictures to a screen reader; after every move the player is also told in
// words what it changed.
void frmMain::Play(const std::function<void()>& move) {
    turnedUp_.clear();
    const qsizetype firstNewLine = lines_->Lines().size();
    move();
    statusBar_->ShowHand(state_);
    KeepOddsUpToDate();
    Announce(firstNewLine);
}

// A Hint stands only for the cards it was worked out from: a new card or the end of the hand
// takes it away, unless the odds are kept up to date.
void frmMain::KeepOddsUpToDate() {
    const std::optional<SeenCards> seen = SeenCardsOf(state_);
    mnuHelpHint->setEnabled(seen.has_value());
    if (seen && mnuHelpShowOdds->isChecked()) {
        odds_->Show(OddsOf(*seen));
    } else {
        odds_->hide();
    }
}

void frmMain::ShowHint() {
    if (const std::optional<SeenCards> seen = SeenCardsOf(state_)) {
        odds_->Show(OddsOf(*seen));
        announcement_->Say(odds_->accessibleName());
    }
}

void frmMain::ShowOddsWhilePlaying(bool show) {
    settings_.SaveSetting(kShowOddsKey, show ? kOn : kOff);
    settings_.Flush();
    if (show) {
        ShowHint();
    } else {
        odds_->hide();
    }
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
    if (!odds_->isHidden()) {
        news.odds = odds_->accessibleName();
    }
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
        Card1[slot]->SetPicture(pictures_->Load(name));
        Card1[slot]->setAccessibleName(SpokenCardName(rank, suit));
    }
}

void frmMain::SetCoverVisible(bool visible) {
    Image1->setVisible(visible);
}

void frmMain::SetCoverBack() {
    Image1->SetPicture(pictures_->Load(std::string(kCardBackPictureName)));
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
