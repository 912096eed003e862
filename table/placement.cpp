#include "placement.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace krandel {

namespace {

struct PlacementKey {
    const char* name;
    float fallback; // twips
    bool isSize;
};

constexpr PlacementKey kLeft{"MainLeft", 1000, false};
constexpr PlacementKey kTop{"MainTop", 1000, false};
constexpr PlacementKey kWidth{"MainWidth", 8520, true};
constexpr PlacementKey kHeight{"MainHeight", 3975, true};

// Far beyond any desktop, yet small enough that the pixel form fits an int with room to spare.
constexpr float kFarthestTwips = 1.0e7F;

// What the window manager added around the last table window of this run; the next window
// starts with it so that a New Game comes up exactly where the old one was.
QMargins& KnownDecoration() {
    static QMargins decoration;
    return decoration;
}

QMargins DecorationOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool Usable(float twips, const PlacementKey& key) {
    if (!std::isfinite(twips) || std::fabs(twips) > kFarthestTwips) {
        return false;
    }
    return !key.isSize || twips >= kTwipsPerPixel;
}

int ReadPixels(const SettingsStore& store, const PlacementKey& key) {
    const QString text = store.GetSetting(key.name, QString::number(key.fallback));
    bool isNumber = false;
    float twips = text.trimmed().toFloat(&isNumber);
    if (!isNumber || !Usable(twips, key)) {
        twips = key.fallback;
    }
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void WritePixels(SettingsStore& store, const PlacementKey& key, int pixels) {
    // The text of a single-precision number: 8520, never 8520.0.
    store.SaveSetting(key.name, QString::number(static_cast<float>(PixelsToTwips(pixels)), 'g', 7));
}

// Enough of the title bar to take hold of and drag the window by.
constexpr int kReachablePixels = 100;

// Where the window manager draws the title bar. Before the run's first window has been decorated
// its height is unknown, and the frame's top line stands for it.
QRect TitleBarOf(const QRect& frame) {
    return {frame.topLeft(),
            QSize(frame.width(), std::clamp(KnownDecoration().top(), 1, frame.height()))};
}

bool TitleBarInReach(const QRect& frame, const QRect& area) {
    const QRect titleBar = TitleBarOf(frame);
    const QRect reachable = titleBar.intersected(area);
    return reachable.height() == titleBar.height() &&
           reachable.width() >= std::min(kReachablePixels, frame.width());
}

// A frame that fits a screen's available area and can be dragged there by its title bar stays
// where it is. Any other frame goes to the screen that shows most of it, the primary screen when
// none does, shrunk to that screen's available area and moved the least that brings it wholly
// inside; a frame that no screen shows goes to the area's top left.
QRect WithinReach(QRect frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        if (TitleBarInReach(frame, area) && frame.width() <= area.width() &&
            frame.height() <= area.height()) {
            return frame;
        }
    }
    const QScreen* target = QGuiApplication::primaryScreen();
    qint64 mostShown = 0;
    for (const QScreen* screen : screens) {
        const QRect shown = frame.intersected(screen->availableGeometry());
        const qint64 pixels = qint64{shown.width()} * shown.height();
        if (pixels > mostShown) {
            mostShown = pixels;
            target = screen;
        }
    }
    if (target == nullptr) {
        return frame;
    }
    const QRect area = target->availableGeometry();
    frame.setSize(frame.size().boundedTo(area.size()));
    if (mostShown == 0) {
        frame.moveTopLeft(area.topLeft());
        return frame;
    }
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    return frame;
}

} // namespace

QRect FrameWithinReach(const QRect& frame) {
    return WithinReach(frame);
}

PositionControl PlatformPositionControl() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? PositionControl::SizeOnly
               : PositionControl::Full;
}

QRect RestorePlacement(QWidget& window, const SettingsStore& store, PositionControl control) {
    const int left = ReadPixels(store, kLeft);
    const int top = ReadPixels(store, kTop);
    const int width = ReadPixels(store, kWidth);
    const int height = ReadPixels(store, kHeight);
    const QRect frame = WithinReach(QRect(left, top, width, height));
    if (control == PositionControl::Full) {
        window.move(frame.topLeft());
    }
    FitFrame(window, frame);
    return frame;
}

void FitFrame(QWidget& window, const QRect& frame) {
    const QMargins decoration = window.isVisible() ? DecorationOf(window) : KnownDecoration();
    window.resize(frame.size().shrunkBy(decoration));
}

void LearnDecoration(const QMargins& decoration) {
    KnownDecoration() = decoration;
}

void SavePlacement(const QWidget& window, SettingsStore& store, PositionControl control) {
    if (window.isMinimized()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    KnownDecoration() = DecorationOf(window);
    if (control == PositionControl::Full) {
        WritePixels(store, kLeft, frame.left());
        WritePixels(store, kTop, frame.top());
    }
    WritePixels(store, kWidth, frame.width());
    WritePixels(store, kHeight, frame.height());
    // The whole frame in one write, now rather than when the program ends.
    store.Flush();
}

} // namespace krandel
