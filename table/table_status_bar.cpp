#include "table_status_bar.h"

#include "deal_number_label.h"
#include "hand_outcome.h"
#include "status_text.h"
#include "table_layout.h"

#include <QGridLayout>
#include <algorithm>
#include <optional>

namespace krandel {

namespace {

// What the result lines say at length, in a word.
QString OutcomeWord(Ending ending) {
    switch (ending) {
    case Ending::TwoCardTwentyOne:
        //: The outcome of a hand whose first two cards made 21, which wins at once
        return TableStatusBar::tr("Twenty-one");
    case Ending::PlayerBust:
        //: The outcome of a hand that went over 21
        return TableStatusBar::tr("Bust");
    case Ending::DealerBust:
    case Ending::PlayerWins:
        //: The outcome of a hand the player won
        return TableStatusBar::tr("Won");
    case Ending::DealerWins:
        //: The outcome of a hand the dealer won
        return TableStatusBar::tr("Lost");
    case Ending::TwentyOneTie:
    case Ending::Draw:
        break;
    }
    //: The outcome of a hand that ended level
    return TableStatusBar::tr("Draw");
}

// The dealer's hand counted as the rules count it. After the player's bust the game leaves the
// dealer's two cards as they were turned, an ace still at 11; two aces make 12, not 22.
int DealerTotal(GameState state) {
    SoftenAces(state, Hand::Dealer);
    return state.DealerTotal;
}

// Two digits, as wide as any total a finished hand shows.
constexpr int kMostPoints = 26;
// Between the hand's line and the deal number when they share a row.
constexpr int kSpacing = 12;

QString FinishedLine(int player, int dealer, Ending ending) {
    //: The status bar below the table once the hand is over: the player's total, the dealer's,
    //: then the outcome in a word
    return TableStatusBar::tr("Your total: %1 · Dealer: %2 · %3")
        .arg(QString::number(player), QString::number(dealer), OutcomeWord(ending));
}

QString HandLine(const GameState& state) {
    const std::optional<Ending> ending = HandEnding(state);
    if (!ending) {
        //: The status bar below the table while the hand is played
        return TableStatusBar::tr("Your total: %1").arg(state.PlayerTotal);
    }
    // The dealer never played: the hole card stays face down and is not told here either.
    if (*ending == Ending::TwoCardTwentyOne) {
        //: The status bar below the table after a 21 with the first two cards: the player's
        //: total, then the outcome in a word
        return TableStatusBar::tr("Your total: %1 · %2")
            .arg(QString::number(state.PlayerTotal), OutcomeWord(*ending));
    }
    return FinishedLine(state.PlayerTotal, DealerTotal(state), *ending);
}

// Whether the longest line a hand can end with leaves the widest deal number room beside it,
// within the table's width and the two pixels the bar keeps at each end. A line with the dealer's
// total is longer than the one without it with the same word.
bool RoomBeside(const QWidget& hand, const QWidget& deal, TableZoom zoom) {
    int widestLine = 0;
    // One ending for each word: a tie at 21 reads as a draw, a dealer's bust as a win.
    for (const Ending ending : {Ending::TwoCardTwentyOne, Ending::PlayerBust, Ending::PlayerWins,
                                Ending::DealerWins, Ending::Draw}) {
        widestLine = std::max(widestLine, hand.fontMetrics().horizontalAdvance(
                                              FinishedLine(kMostPoints, kMostPoints, ending)));
    }
    int widestDeal = 0;
    for (const bool practice : {false, true}) {
        widestDeal = std::max(widestDeal, deal.fontMetrics().horizontalAdvance(
                                              DealNumberLabel::TextFor(kLastDealNumber, practice)));
    }
    return 2 + hand.contentsMargins().left() + widestLine + kSpacing + widestDeal +
               deal.contentsMargins().right() + 2 <=
           zoom.Pixels(kTableWidth);
}

} // namespace

TableStatusBar::TableStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    // The window is resized by its frame as before; the bar's right end is the deal number's.
    setSizeGripEnabled(false);
    lines_ = new QWidget(this);
    hand_ = new StatusText(lines_);
    hand_->setObjectName(QStringLiteral("HandLine"));
    deal_ = new DealNumberLabel(lines_);
    grid_ = new QGridLayout(lines_);
    grid_->setContentsMargins(QMargins());
    grid_->setSpacing(0);
    grid_->setHorizontalSpacing(kSpacing);
    grid_->setColumnStretch(0, 1);
    grid_->addWidget(hand_, 0, 0, Qt::AlignLeft);
    addWidget(lines_, 1);
    Zoom(TableZoom());
}

void TableStatusBar::Zoom(TableZoom zoom) {
    if (zoom_ == zoom) {
        return;
    }
    zoom_ = zoom;
    lines_->setFont(zoom.IsActualSize() ? QFont() : zoom.Font(font()));
    // The line starts under the cards' left edge: the bar keeps two pixels of its own before its
    // first item.
    hand_->setContentsMargins(zoom.Pixels(kCardRowLeft) - 2, 0, 0, 0);
    // The number ends under the buttons' right edge, as the bar keeps two pixels after its item.
    deal_->setContentsMargins(0, 0, zoom.Pixels(kTableWidth - kButtonColumnLeft - kButtonWidth) - 2,
                              0);

    // The number goes beside the line, or on a row of its own below it when a large font or a
    // long language leaves no room: decided for the longest line a hand can end with, so that
    // neither is ever cut, the window never grows wider than the table, and the number stays
    // where it is as the hand ends.
    grid_->removeWidget(deal_);
    if (RoomBeside(*hand_, *deal_, zoom)) {
        grid_->addWidget(deal_, 0, 1, Qt::AlignRight);
    } else {
        grid_->addWidget(deal_, 1, 0, 1, 2, Qt::AlignRight);
    }
}

void TableStatusBar::ShowHand(const GameState& state) {
    hand_->SetText(HandLine(state));
}

void TableStatusBar::ShowDeal(DealNumber number, bool practice) {
    deal_->Show(number, practice);
}

} // namespace krandel
