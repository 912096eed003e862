// Renders the card bitmaps the program loads from its working folder, from the SVG deck given
// on the command line into the given folder.

#include "deck_pictures.h"
#include "deck_renderer.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Twice the table's card slot, so the cards stay sharp at 200 % scaling.
constexpr QSize kSize(146, 178);

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DECK.svgz OUTPUT-FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    const krandel::DeckRenderer deck(QString::fromLocal8Bit(argv[1]));
    if (!deck.IsWhole()) {
        std::fprintf(stderr, "Cannot read every card of the card deck %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "Cannot create the folder %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    bool written = true;
    for (const krandel::DeckPicture& picture : krandel::DeckPictures()) {
        const QString path = folder.filePath(QString::fromStdString(picture.fileName));
        if (!deck.Render(picture.elementId, kSize).save(path, "BMP")) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
            written = false;
        }
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
