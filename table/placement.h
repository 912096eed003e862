#pragma once

#include "settings_store.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace krandel {

// Gives the window the outer frame, decoration and menu bar included, that the table window was
// last closed with (the defaults on a first run), and returns that frame in pixels. A stored
// value that is no usable number gives way to its key's default. A frame whose title bar would be
// out of reach, or that is larger than the screen, is brought within a screen's available area
// (shrunk to it where it must be); a frame that can be dragged by its title bar stays put.
//
// The window manager's decoration is known once a window is on screen, or earlier where the window
// manager can be asked (LearnDecoration); until then the first window of a run needs FitFrame
// again once it is framed.
// Where the platform neither reports nor sets a window's position (Wayland) only the size is
// restored and saved, and the stored position is kept for a platform that has one.
enum class PositionControl { Full, SizeOnly };
PositionControl PlatformPositionControl();

// A frame brought within reach as RestorePlacement brings the stored one.
QRect FrameWithinReach(const QRect& frame);

QRect RestorePlacement(QWidget& window, const SettingsStore& store,
                       PositionControl control = PlatformPositionControl());
void FitFrame(QWidget& window, const QRect& frame);

// What the window manager puts around a table window, learnt before any window was shown; the
// hidden windows that follow are sized for it.
void LearnDecoration(const QMargins& decoration);

// Stores the window's outer frame, unless it is minimized.
void SavePlacement(const QWidget& window, SettingsStore& store,
                   PositionControl control = PlatformPositionControl());

} // namespace krandel
