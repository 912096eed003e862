// Renders the card bitmaps the program loads from its working folder, from the SVG deck given
// on the command line into the given folder.

#include "card_names.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Twice the table's card slot, so the cards stay sharp at 200 % scaling.
constexpr int kWidth = 146;
constexpr int kHeight = 178;

constexpr std::array<const char*, 13> kDeckRanks = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                                    "8", "9", "10", "jack", "queen", "king"};
constexpr std::array<const char*, 4> kDeckSuits = {"spade", "diamond", "club", "heart"};

QString DeckElementId(int rank, int suit) {
    return QString("%1_%2").arg(kDeckRanks[rank - 1], kDeckSuits[suit - 1]);
}

bool RenderCard(QSvgRenderer& deck, const QString& elementId, const QString& path) {
    if (!deck.elementExists(elementId)) {
        std::fprintf(stderr, "The deck has no card \"%s\"\n", qPrintable(elementId));
        return false;
    }
    // A bitmap has no transparency: without the white the card's rounded corners come out black.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        deck.render(&painter, elementId, QRectF(0, 0, kWidth, kHeight));
    }
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DECK.svgz OUTPUT-FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    QSvgRenderer deck(QString::fromLocal8Bit(argv[1]));
    if (!deck.isValid()) {
        std::fprintf(stderr, "Cannot read the card deck %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "Cannot create the folder %s\n", argv[2]);
        return EXIT_FAILURE;
    }

    bool written =
        RenderCard(deck, "back",
                   folder.filePath(QString::fromUtf8(krandel::kCardBackPictureName.data(),
                                                     krandel::kCardBackPictureName.size())));
    for (int suit = 1; suit <= static_cast<int>(kDeckSuits.size()); ++suit) {
        for (int rank = 1; rank <= static_cast<int>(kDeckRanks.size()); ++rank) {
            const QString name = QString::fromStdString(krandel::FacePictureName(rank, suit));
            written = RenderCard(deck, DeckElementId(rank, suit), folder.filePath(name)) && written;
        }
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
