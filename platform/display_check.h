#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace krandel {

// Why one platform Qt would choose cannot show a window.
struct UnopenablePlatform {
    enum class Why {
        NoSuchPlatform,      // `name` is the platform asked for, `known` the ones there are
        NoXDisplayNamed,     // DISPLAY is not set
        XDisplayFails,       // `name` is the X display
        NoWaylandRuntime,    // XDG_RUNTIME_DIR is not set
        WaylandDisplayFails, // `name` is the compositor's socket
    };
    Why why;
    QString name;
    QStringList known;
};

// Qt aborts a program whose display cannot be opened, core file and all. Asked before the
// application is made, this tries the display of each platform Qt would choose, in Qt's order,
// and says why each could not be opened; empty when a display can be opened.
QList<UnopenablePlatform> UnopenableDisplay(int argc, char** argv);

// One line saying what could not be opened and how to start the game, in the language installed.
QString NoDisplayLine(const QList<UnopenablePlatform>& reasons);

} // namespace krandel
