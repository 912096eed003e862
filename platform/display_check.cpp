#include "display_check.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace krandel {

namespace {

// What Qt reads to choose its platform: the environment, then the command line.
struct PlatformChoice {
    QByteArray names; // tried in order, separated by ';'
    QString pluginPath;
    QByteArray xDisplay;
};

QByteArray Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArray();
}

// Qt takes "--option" as "-option".
bool IsOption(const char* argument, const char* option) {
    return std::strcmp(argument, option) == 0 ||
           (argument[0] == '-' && std::strcmp(argument + 1, option) == 0);
}

PlatformChoice ChoiceOf(int argc, char** argv) {
    PlatformChoice choice;
    // Debian builds Qt with xcb as its default platform.
    choice.names = "xcb";
    const QByteArray session = Environment("XDG_SESSION_TYPE");
    if (session == "wayland" && !Environment("XDG_CURRENT_DESKTOP").toLower().contains("gnome") &&
        !Environment("XDG_SESSION_DESKTOP").toLower().contains("gnome")) {
        choice.names = "wayland;xcb";
    }
    if (!Environment("QT_QPA_PLATFORM").isEmpty()) {
        choice.names = Environment("QT_QPA_PLATFORM");
    }
    choice.pluginPath = QString::fromLocal8Bit(Environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
    choice.xDisplay = Environment("DISPLAY");
    for (int index = 1; index + 1 < argc; ++index) {
        if (IsOption(argv[index], "-platform")) {
            choice.names = argv[++index];
        } else if (IsOption(argv[index], "-platformpluginpath")) {
            choice.pluginPath = QString::fromLocal8Bit(argv[++index]);
        } else if (IsOption(argv[index], "-display")) {
            choice.xDisplay = argv[++index];
        }
    }
    return choice;
}

// The folders Qt searches for platform plugins, in its order.
QStringList PlatformFolders(const QString& pluginPath) {
    QStringList folders;
    if (!pluginPath.isEmpty()) {
        folders.append(pluginPath);
    }
    for (const QString& libraryPath : QCoreApplication::libraryPaths()) {
        folders.append(libraryPath + QStringLiteral("/platforms"));
    }
    return folders;
}

// The names one plugin answers to, read from its metadata without loading it.
QStringList PluginKeys(const QString& file) {
    QStringList names;
    const QJsonArray keys = QPluginLoader(file)
                                .metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    for (const QJsonValue& key : keys) {
        names.append(key.toString());
    }
    return names;
}

// The names the installed platform plugins answer to.
QStringList KnownPlatforms(const QStringList& folders) {
    QStringList names;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            names.append(PluginKeys(file.absoluteFilePath()));
        }
    }
    names.removeDuplicates();
    return names;
}

// Qt's own plugins carry the name of the platform they give ("libqxcb.so" gives "xcb"), so that
// file is asked first: reading the metadata of every installed plugin cost more, at each start,
// than all the rest of this check.
bool PlatformInstalled(const QString& platform, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString named = folder + QStringLiteral("/libq") + platform + QStringLiteral(".so");
        if (QFileInfo::exists(named) && PluginKeys(named).contains(platform, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return KnownPlatforms(folders).contains(platform, Qt::CaseInsensitive);
}

// A server that takes the connection and then says nothing, hung or half dead, or a forwarded
// display whose other end has gone, is waited for this long; any server that works answers in a
// small part of it, even far away.
constexpr std::chrono::seconds kXDisplayPatience{3};

// xcb_connect waits for the server's greeting without end, so it runs on a thread of its own, left
// to itself should the server never answer: the program then says it cannot start and ends.
bool XDisplayOpens(const QByteArray& display) {
    std::promise<bool> answer;
    std::future<bool> answered = answer.get_future();
    std::thread([display, answer = std::move(answer)]() mutable {
        xcb_connection_t* connection =
            xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
        const bool opened = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answer.set_value(opened);
    }).detach();
    return answered.wait_for(kXDisplayPatience) == std::future_status::ready && answered.get();
}

// The compositor's socket, found as the Wayland client library finds it.
QByteArray WaylandSocket() {
    QByteArray name = Environment("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = "wayland-0";
    }
    if (name.startsWith('/')) {
        return name;
    }
    const QByteArray runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

bool WaylandDisplayOpens(const QByteArray& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.isEmpty() || socketPath.size() >= qsizetype{sizeof address.sun_path}) {
        return false;
    }
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool opened =
        connection >= 0 &&
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (connection >= 0) {
        close(connection);
    }
    return opened;
}

// Why the platform cannot show a window; nothing when it can, as far as can be told before Qt
// loads it.
std::optional<UnopenablePlatform> Unopenable(const QByteArray& platform,
                                             const PlatformChoice& choice) {
    using Why = UnopenablePlatform::Why;
    const QStringList folders = PlatformFolders(choice.pluginPath);
    if (!PlatformInstalled(QString::fromLatin1(platform), folders)) {
        return UnopenablePlatform{Why::NoSuchPlatform, QString::fromLocal8Bit(platform),
                                  KnownPlatforms(folders)};
    }
    if (platform == "xcb" && !XDisplayOpens(choice.xDisplay)) {
        return choice.xDisplay.isEmpty()
                   ? UnopenablePlatform{Why::NoXDisplayNamed, {}, {}}
                   : UnopenablePlatform{
                         Why::XDisplayFails, QString::fromLocal8Bit(choice.xDisplay), {}};
    }
    if (platform.startsWith("wayland") && Environment("WAYLAND_SOCKET").isEmpty()) {
        const QByteArray socketPath = WaylandSocket();
        if (!WaylandDisplayOpens(socketPath)) {
            return socketPath.isEmpty() ? UnopenablePlatform{Why::NoWaylandRuntime, {}, {}}
                                        : UnopenablePlatform{Why::WaylandDisplayFails,
                                                             QString::fromLocal8Bit(socketPath),
                                                             {}};
        }
    }
    return std::nullopt;
}

class NoDisplay {
    Q_DECLARE_TR_FUNCTIONS(NoDisplay)
};

QString Reason(const UnopenablePlatform& reason) {
    switch (reason.why) {
    case UnopenablePlatform::Why::NoSuchPlatform:
        return NoDisplay::tr("there is no display platform \"%1\" (there are %2)")
            .arg(reason.name, reason.known.join(QStringLiteral(", ")));
    case UnopenablePlatform::Why::NoXDisplayNamed:
        return NoDisplay::tr("no X display is named, as DISPLAY is not set");
    case UnopenablePlatform::Why::XDisplayFails:
        return NoDisplay::tr("the X display \"%1\" cannot be opened").arg(reason.name);
    case UnopenablePlatform::Why::NoWaylandRuntime:
        return NoDisplay::tr("no Wayland display can be found, as XDG_RUNTIME_DIR is not set");
    case UnopenablePlatform::Why::WaylandDisplayFails:
        return NoDisplay::tr("the Wayland display \"%1\" cannot be opened").arg(reason.name);
    }
    return {};
}

} // namespace

QList<UnopenablePlatform> UnopenableDisplay(int argc, char** argv) {
    const PlatformChoice choice = ChoiceOf(argc, argv);
    QList<UnopenablePlatform> reasons;
    for (const QByteArray& entry : choice.names.split(';')) {
        // A platform may carry options after a colon, as in "vnc:size=800x600".
        const QByteArray platform = entry.split(':').first().trimmed().toLower();
        if (platform.isEmpty()) {
            continue;
        }
        const auto reason = Unopenable(platform, choice);
        if (!reason) {
            return {};
        }
        reasons.append(*reason);
    }
    return reasons;
}

QString NoDisplayLine(const QList<UnopenablePlatform>& reasons) {
    QStringList said;
    for (const UnopenablePlatform& reason : reasons) {
        said.append(Reason(reason));
    }
    return NoDisplay::tr("Krandel cannot start: %1. Start it from a desktop session, or name a "
                         "running display in DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).")
        .arg(said.join(QStringLiteral("; ")));
}

} // namespace krandel
