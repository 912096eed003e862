/*
 * Runs the game's windows on Qt's offscreen platform for the benchmarks. PrepareOffscreen must run
 * before the QApplication is made, since it picks the platform and filters one repeated log line.
 * Each OffscreenTable gets its own temporary settings and cache folders, and optionally a settings
 * file naming the deck, then drives a Lifecycle. Every step is followed by Settle, so its posted
 * work is done before the caller reads a clock or memory, and an application-wide event filter
 * counts the paints that TakePaintCount hands over and zeroes.
 */
#include "offscreen_table.h"

#include "deck_drawing.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace krandel {

namespace {

// Qt's handler from before ours; every other message still goes to it.
QtMessageHandler defaultMessageHandler = nullptr;

// The offscreen platform cannot pass size hints on and says so for every window it shows: a
// thousand windows would bury anything worth reading.
void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        defaultMessageHandler(type, context, message);
    }
}

} // namespace

void PrepareOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(DropSizeHintNotice);
}

OffscreenTable::OffscreenTable(const QString& deck) {
    // Card bitmaps are then found relative to the current folder; any failure here ends the
    // process with a message.
    if (!settingsFolder_.isValid() || !cacheFolder_.isValid() ||
        !QDir::setCurrent(QStringLiteral(KRANDEL_CARD_BITMAP_FOLDER)) ||
        !QDir(settingsFolder_.path()).mkpath(QStringLiteral("Krandel"))) {
        std::fprintf(stderr, "cannot set up the settings folder or enter the card folder\n");
        std::exit(EXIT_FAILURE);
    }
    // Set before the SettingsStore is made, so the game reads and writes only the temporary
    // folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder_.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder_.path()));
    if (!deck.isEmpty()) {
        QFile settings(settingsFolder_.filePath(QStringLiteral("Krandel/Krandel.conf")));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write("[Appearance]\nDeck=" + deck.toUtf8() + "\n") < 0) {
            std::fprintf(stderr, "cannot write the settings file\n");
            std::exit(EXIT_FAILURE);
        }
    }
    UseDeckDrawingModule(QStringLiteral(KRANDEL_SVG_DECKS_MODULE));
    settings_ = std::make_unique<SettingsStore>();
    lifecycle_ = std::make_unique<Lifecycle>(state_, random_, *settings_);
    qApp->installEventFilter(this);
    lifecycle_->Start();
    Settle();
}

OffscreenTable::~OffscreenTable() {
    lifecycle_->Exit();
    Settle();
}

void OffscreenTable::NewGame() {
    lifecycle_->NewGame();
    Settle();
}

int OffscreenTable::TakePaintCount() {
    return std::exchange(paints_, 0);
}

bool OffscreenTable::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints_;
    }
    return false;
}

void OffscreenTable::Settle() {
    // Objects handed to deleteLater outside a running event loop are not freed by processEvents
    // alone, so deferred deletes are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace krandel
