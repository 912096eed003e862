#include "placement.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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

QRect OntoAScreen(QRect frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(frame)) {
            return frame;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        frame.moveTopLeft(primary->availableGeometry().topLeft());
    }
    return frame;
}

} // namespace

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
    const QRect frame = OntoAScreen(QRect(left, top, width, height));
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
