#pragma once

#include "settings_store.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <chrono>

class QWidget;

namespace krandel {

// Gives the window the outer frame, decoration and menu bar included, that the table window was
// last closed with (the defaults on a first run), and returns that frame in pixels. A stored
// value that is no usable number gives way to its key's default. A frame not wholly on the
// screens is brought wholly within a screen's available area, moved the least way, and shrunk to
// the area where it is larger; only a new game's window opens just where the last one was left.
//
// The window manager's decoration is known once a window is on screen, or earlier where the window
// manager can be asked (LearnDecoration); until then the first window of a run needs FitFrame
// again once it is framed.
// Where the platform neither reports nor sets a window's position (Wayland) only the size is
// restored and saved, and the stored position is kept for a platform that has one.
enum class PositionControl { Full, SizeOnly };
PositionControl PlatformPositionControl();

QRect RestorePlacement(QWidget& window, const SettingsStore& store,
                       PositionControl control = PlatformPositionControl());
void FitFrame(QWidget& window, const QRect& frame);

// What the window manager puts around a table window, learnt before any window was shown; the
// hidden windows that follow are sized for it.
void LearnDecoration(const QMargins& decoration);

// Stores the window's outer frame, unless it is minimized.
void SavePlacement(const QWidget& window, SettingsStore& store,
                   PositionControl control = PlatformPositionControl());

// How long after it moved or changed its size a window's frame is handed to the settings file's
// writer, which gathers changes for a moment more before it writes: a run that ends without closing
// the window, killed or its power cut, loses no more than the last second of moving it.
constexpr std::chrono::milliseconds kStorePlacementAfter{800};

// Stores the window's frame, as SavePlacement does when the window closes, flushing it no later
// than kStorePlacementAfter after it moved or changed its size; it lives as long as the window. The
// table keeps no other timer: this one is there because nothing else happens once a drag has ended,
// and because writing the whole file at every step of a drag would keep the disk busy for nothing.
class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QWidget& window, SettingsStore& store);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    SettingsStore& store_;
    QTimer timer_;
};

} // namespace krandel
