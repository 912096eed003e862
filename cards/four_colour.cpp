#include "four_colour.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace krandel {

namespace {

// Dark enough on white to read as well as the black and red they stand in for.
constexpr char kClubGreen[] = "#008000";
constexpr char kDiamondBlue[] = "#0044cc";

enum class Suit { Other, Clubs, Diamonds };

// A card of the deck ("10_club", "queen_diamond") or the suit's own pip ("club", "diamond").
Suit SuitOf(QStringView id) {
    static const QRegularExpression card(
        QStringLiteral("^(?:(?:[1-9]|10|jack|queen|king)_)?(club|diamond)$"));
    const QRegularExpressionMatch match = card.match(id);
    if (!match.hasMatch()) {
        return Suit::Other;
    }
    return match.capturedView(1) == QLatin1String("club") ? Suit::Clubs : Suit::Diamonds;
}

// The suit's colour in place of its usual one, in the fills of one element's own tag.
QString Recoloured(QString tag, Suit suit) {
    static const QRegularExpression black(
        QStringLiteral("(fill\\s*[:=]\\s*[\"']?)(#000000|#000|black)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression red(
        QStringLiteral("(fill\\s*[:=]\\s*[\"']?)(#ff0000|#f00|red)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return suit == Suit::Clubs
               ? tag.replace(black, QStringLiteral("\\1") + QLatin1String(kClubGreen))
               : tag.replace(red, QStringLiteral("\\1") + QLatin1String(kDiamondBlue));
}

} // namespace

QByteArray FourColourSvg(const QByteArray& standardSvg) {
    const QString text = QString::fromUtf8(standardSvg);
    QXmlStreamReader reader(text);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    std::vector<Suit> open; // the suit each open element lies in
    while (!reader.atEnd()) {
        const qsizetype start = reader.characterOffset();
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Suit suit = open.empty() ? Suit::Other : open.back();
            if (const Suit own = SuitOf(reader.attributes().value(QLatin1String("id")));
                own != Suit::Other) {
                suit = own;
            }
            open.push_back(suit);
            if (suit != Suit::Other) {
                const qsizetype end = reader.characterOffset();
                out += QStringView(text).mid(copied, start - copied);
                out += Recoloured(text.mid(start, end - start), suit);
                copied = end;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        return {};
    }
    out += QStringView(text).mid(copied);
    return out.toUtf8();
}

} // namespace krandel
