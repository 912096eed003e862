#pragma once

#include "game_state.h"
#include "lifecycle.h"
#include "numbered_deals.h"
#include "settings_store.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace krandel {

// The running program's table on Qt's offscreen platform, dealt from the built card bitmaps, or
// from the deck named, and storing its placement in a folder of its own; a deck is rendered into
// a cache folder of its own as the table is first dealt. Create the QApplication after
// PrepareOffscreen.
class OffscreenTable : public QObject {
public:
    explicit OffscreenTable(const QString& deck = QString());
    // Closes the last window, so a heap profile shows nothing of it as left behind.
    ~OffscreenTable() override;

    // The whole of a New Game as the player meets it: the old window stores its placement and
    // closes, the state is reset, a fresh window loads its pictures and deals, the old window is
    // destroyed, the new one is painted and the stored placement reaches the disk.
    void NewGame();

    // Paint events seen since the table last asked; a New Game that painted nothing was not
    // measured whole.
    int TakePaintCount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Settle();

    QTemporaryDir settingsFolder_;
    QTemporaryDir cacheFolder_;
    GameState state_;
    NumberedDeals random_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Lifecycle> lifecycle_;
    int paints_ = 0;
};

void PrepareOffscreen();

} // namespace krandel
