#include "command_line.h"
#include "game_state.h"
#include "lifecycle.h"
#include "random_source.h"
#include "settings_store.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const auto answer = krandel::AnswerCommandLine(arguments)) {
        std::fputs(answer->text.toLocal8Bit().constData(),
                   answer->onStandardError ? stderr : stdout);
        return answer->exitStatus;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Krandel"));
    QApplication::setApplicationVersion(QStringLiteral(KRANDEL_VERSION));
    // Every window of the program, the About box and message boxes included, wears its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/krandel-32.png")));
    // Wayland matches the window to the desktop entry, and so to the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRANDEL_APP_ID));

    krandel::GameState state;
    krandel::ClockSeededRandom random;
    krandel::SettingsStore settings;
    krandel::Lifecycle lifecycle(state, random, settings);
    lifecycle.Start();
    return QApplication::exec();
}
