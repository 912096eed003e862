#include "placement.h"

#include "twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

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

// Every part of the frame lies on a screen: on one, or across the screens of a desktop that spans
// several.
bool WhollyShown(const QRect& frame, const QList<QScreen*>& screens) {
    QRegion hidden(frame);
    for (const QScreen* screen : screens) {
        hidden -= screen->availableGeometry();
    }
    return hidden.isEmpty();
}

// A frame wholly on the screens stays where it is. Any other goes to the screen that shows most of
// it, the primary screen when none does, and is moved the least that brings it wholly inside that
// screen's available area, shrunk to the area where it is larger: a frame stored on a larger
// screen, or on a second one since gone, opens whole rather than with all but its title bar off the
// screen. A frame that no screen shows goes to the area's top left.
QRect WithinReach(QRect frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (WhollyShown(frame, screens)) {
        return frame;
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

// The frame the last table window of this run was left at. A new game's window opens there as it
// is, even partly off the screen: it is where the player put the table a moment ago.
std::optional<QRect>& FrameLeftThisRun() {
    static std::optional<QRect> frame;
    return frame;
}

// The window's outer frame, saved in the store for its next flush.
void NotePlacement(const QWidget& window, SettingsStore& store, PositionControl control) {
    const QRect frame = window.frameGeometry();
    KnownDecoration() = DecorationOf(window);
    FrameLeftThisRun() = frame;
    if (control == PositionControl::Full) {
        WritePixels(store, kLeft, frame.left());
        WritePixels(store, kTop, frame.top());
    }
    WritePixels(store, kWidth, frame.width());
    WritePixels(store, kHeight, frame.height());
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
    const QRect stored(left, top, width, height);
    const QRect frame = stored == FrameLeftThisRun() ? stored : WithinReach(stored);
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
    NotePlacement(window, store, control);
    // The whole frame in one write, now rather than when the program ends.
    store.Flush();
}

PlacementKeeper::PlacementKeeper(QWidget& window, SettingsStore& store)
    : QObject(&window), window_(window), store_(store) {
    timer_.setSingleShot(true);
    timer_.setInterval(kStorePlacementAfter);
    connect(&timer_, &QTimer::timeout, this, [this] { store_.Flush(); });
    window.installEventFilter(this);
}

bool PlacementKeeper::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (window_.isVisible() && !window_.isMinimized()) {
            // Saved at once, for a program that ends through exit() to write on its way out.
            NotePlacement(window_, store_, PlatformPositionControl());
            // Not restarted by the moves that follow: a window dragged about for minutes is
            // stored every second meanwhile, not only once it comes to rest.
            if (!timer_.isActive()) {
                timer_.start();
            }
        }
        break;
    case QEvent::Hide:
        // Closing stores the frame itself.
        timer_.stop();
        break;
    default:
        break;
    }
    return false;
}

} // namespace krandel
