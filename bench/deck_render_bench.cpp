// How long a deck takes to be drawn the first time: a table at actual size on a screen of scale 1
// asks for its first picture with the cache folder empty, and the deck's SVG is read and its 53
// pictures are rendered into the cache and the picture read back. The module that draws decks is
// loaded on the way, as in a program that has drawn no deck before. Prints the milliseconds.
//
//   deck_render_bench DECK
#include "deck_choice.h"
#include "deck_drawing.h"
#include "rendered_deck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir cache;
    if (argc != 2 || !cache.isValid()) {
        std::fprintf(stderr, "usage: %s DECK\n", argv[0]);
        return EXIT_FAILURE;
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    krandel::UseDeckDrawingModule(QStringLiteral(KRANDEL_SVG_DECKS_MODULE));
    const auto deck = krandel::DeckNamed(QString::fromLocal8Bit(argv[1]), QString());
    if (!deck) {
        std::fprintf(stderr, "no deck %s is installed\n", argv[1]);
        return EXIT_FAILURE;
    }
    // The picture inside a card's border at 100 %.
    krandel::RenderedDeck rendered(*deck, QSize(71, 87));
    QElapsedTimer timer;
    timer.start();
    const bool drawn = !rendered.Load("Aspades.bmp").isNull();
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!drawn) {
        std::fprintf(stderr, "the deck %s cannot be drawn\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::printf("%.1f\n", milliseconds);
    return EXIT_SUCCESS;
}
