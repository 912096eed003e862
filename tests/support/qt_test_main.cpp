#include <QApplication>
#include <gtest/gtest.h>

#ifdef KRANDEL_SVG_DECKS_MODULE
#include "deck_drawing.h"
#endif

int main(int argc, char* argv[]) {
    // Widget tests never need a display; a test run from a desktop session stays off its screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef KRANDEL_SVG_DECKS_MODULE
    // The program finds the module that draws decks beside itself; a test lives elsewhere.
    krandel::UseDeckDrawingModule(QStringLiteral(KRANDEL_SVG_DECKS_MODULE));
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
