#include "game_state.h"
#include "lifecycle.h"
#include "program_icon.h"
#include "random_source.h"
#include "settings_store.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Krandel"));
    QApplication::setApplicationVersion(QStringLiteral(KRANDEL_VERSION));
    // Every window of the program, the About box and message boxes included, wears its icon.
    QApplication::setWindowIcon(krandel::ProgramIcon());
    // Wayland matches the window to the desktop entry, and so to the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRANDEL_APP_ID));

    krandel::GameState state;
    krandel::ClockSeededRandom random;
    krandel::SettingsStore settings;
    krandel::Lifecycle lifecycle(state, random, settings);
    lifecycle.Start();
    return QApplication::exec();
}
