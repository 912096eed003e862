#include "spoken_card_name.h"

#include <QCoreApplication>
#include <array>

namespace krandel {

namespace {

constexpr int kKing = 13;

constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("CardName", "spades"), QT_TRANSLATE_NOOP("CardName", "diamonds"),
    QT_TRANSLATE_NOOP("CardName", "clubs"), QT_TRANSLATE_NOOP("CardName", "hearts")};

// Pip cards are said by their number in every language.
QString RankWord(int rank) {
    switch (rank) {
    case 1:
        return QCoreApplication::translate("CardName", "Ace");
    case 11:
        return QCoreApplication::translate("CardName", "Jack");
    case 12:
        return QCoreApplication::translate("CardName", "Queen");
    case kKing:
        return QCoreApplication::translate("CardName", "King");
    default:
        return QString::number(rank);
    }
}

} // namespace

QString SpokenCardName(int rank, int suit) {
    if (rank < 1 || rank > kKing || suit < 1 || suit > static_cast<int>(kSuits.size())) {
        return {};
    }
    //: A card's name: %1 is its rank (Ace, 2, ..., King), %2 its suit (spades, ...)
    return QCoreApplication::translate("CardName", "%1 of %2")
        .arg(RankWord(rank), QCoreApplication::translate("CardName", kSuits[suit - 1]));
}

} // namespace krandel
