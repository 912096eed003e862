#include "table_status_bar.h"

#include "hand_outcome.h"
#include "status_text.h"
#include "table_layout.h"
#include "twips.h"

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
    //: The status bar below the table once the hand is over: the player's total, the dealer's,
    //: then the outcome in a word
    return TableStatusBar::tr("Your total: %1 · Dealer: %2 · %3")
        .arg(QString::number(state.PlayerTotal), QString::number(DealerTotal(state)),
             OutcomeWord(*ending));
}

} // namespace

TableStatusBar::TableStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    // The window is resized by its frame as before; the bar's right end is left to the items that
    // join the hand's line.
    setSizeGripEnabled(false);
    hand_ = new StatusText(this);
    hand_->setObjectName(QStringLiteral("HandLine"));
    // The line starts under the cards' left edge: the bar keeps two pixels of its own before its
    // first item.
    hand_->setContentsMargins(TwipsToPixels(kCardRowLeft) - 2, 0, 0, 0);
    addWidget(hand_);
}

void TableStatusBar::ShowHand(const GameState& state) {
    hand_->SetText(HandLine(state));
}

} // namespace krandel
