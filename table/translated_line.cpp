/*
 * Puts the game's English result-line items into the player's language, then joins them with
 * FormatLine. Translated swaps a string item only when it equals one of kGameTexts, and only for
 * its translation in the ResultLine context. Every other item passes through untouched, and the
 * order stays the same.
 */
#include "translated_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace krandel {

namespace {

// Must match the context named in each QT_TRANSLATE_NOOP below, or the lookup finds no
// translation.
constexpr const char* kContext = "ResultLine";

// Every text the game writes, word for word.
constexpr const char* kGameTexts[] = {
    QT_TRANSLATE_NOOP("ResultLine", "21! You Win!"),
    QT_TRANSLATE_NOOP("ResultLine", "21!"),
    QT_TRANSLATE_NOOP("ResultLine", "Sorry... it's a draw!"),
    //: The player went over 21; the dealer's total follows, then ". Dealer Wins."
    QT_TRANSLATE_NOOP("ResultLine", "Dealer: "),
    QT_TRANSLATE_NOOP("ResultLine", ". Dealer Wins."),
    //: The dealer's total follows, then "."
    QT_TRANSLATE_NOOP("ResultLine", "Dealer Total: "),
    QT_TRANSLATE_NOOP("ResultLine", "."),
    QT_TRANSLATE_NOOP("ResultLine", "Dealer wins."),
    QT_TRANSLATE_NOOP("ResultLine", "You win!"),
    QT_TRANSLATE_NOOP("ResultLine", "Draw."),
};

LineItem Translated(const LineItem& item) {
    const auto* text = std::get_if<std::string>(&item);
    if (text == nullptr) {
        return item;
    }
    const auto known = std::find_if(std::begin(kGameTexts), std::end(kGameTexts),
                                    [text](const char* gameText) { return *text == gameText; });
    // A string the list lacks stays as written, in English.
    if (known == std::end(kGameTexts)) {
        return item;
    }
    // The English text itself is the lookup key, and with no translation loaded Qt returns it
    // unchanged.
    return QCoreApplication::translate(kContext, *known).toStdString();
}

} // namespace

QString TranslatedLine(const std::vector<LineItem>& items) {
    std::vector<LineItem> translated;
    translated.reserve(items.size());
    std::transform(items.begin(), items.end(), std::back_inserter(translated), Translated);
    return QString::fromStdString(FormatLine(translated));
}

} // namespace krandel
