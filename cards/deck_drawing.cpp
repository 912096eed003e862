/*
 * Loads the SVG-drawing module on first use and hands out deck drawings through its
 * krandel_open_deck entry point. One mutex guards both the module path and that single load.
 */
#include "deck_drawing.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace krandel {

namespace {

using OpenDeck = DeckDrawing* (*)(const QString& svgFile, bool fourColour);

QMutex& ModuleLock() {
    static QMutex lock;
    return lock;
}

QString& ModulePath() {
    static QString path;
    return path;
}

// Loaded once and kept for the rest of the run.
OpenDeck ModuleEntry() {
    const QMutexLocker locked(&ModuleLock());
    static OpenDeck entry = nullptr;
    static bool tried = false;
    if (!tried) {
        // It is marked as tried before loading. So a missing module or entry point is not looked
        // for again, and every later OpenDeckDrawing gives null.
        tried = true;
        const QString path = ModulePath().isEmpty() ? QCoreApplication::applicationDirPath() +
                                                          QStringLiteral("/libkrandel_svg_decks.so")
                                                    : ModulePath();
        QLibrary module(path);
        entry = reinterpret_cast<OpenDeck>(module.resolve("krandel_open_deck"));
    }
    return entry;
}

} // namespace

std::unique_ptr<DeckDrawing> OpenDeckDrawing(const QString& svgFile, bool fourColour) {
    const OpenDeck open = ModuleEntry();
    return std::unique_ptr<DeckDrawing>(open != nullptr ? open(svgFile, fourColour) : nullptr);
}

void UseDeckDrawingModule(const QString& path) {
    const QMutexLocker locked(&ModuleLock());
    // This takes effect only before the first deck is drawn, since the path is read just once.
    ModulePath() = path;
}

} // namespace krandel
