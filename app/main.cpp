#include "command_line.h"
#include "display_check.h"
#include "exit_signals.h"
#include "game_state.h"
#include "lifecycle.h"
#include "player_language.h"
#include "program_icon.h"
#include "random_source.h"
#include "settings_store.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string>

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

    if (const std::string unopenable = krandel::UnopenableDisplay(argc, argv);
        !unopenable.empty()) {
        std::fprintf(stderr, "%s\n", unopenable.c_str());
        return 1;
    }
    krandel::SurviveBrokenPipes();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Krandel"));
    QApplication::setApplicationVersion(QStringLiteral(KRANDEL_VERSION));
    // Every window of the program, the About box and message boxes included, wears its icon.
    QApplication::setWindowIcon(krandel::ProgramIcon());
    // Wayland matches the window to the desktop entry, and so to the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRANDEL_APP_ID));
    // The system's locale answers from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
    const krandel::Translation translation(
        krandel::PlayerLanguage(QLocale::system().uiLanguages(), krandel::ShippedLanguages()));

    krandel::GameState state;
    krandel::ClockSeededRandom random;
    krandel::SettingsStore settings;
    krandel::Lifecycle lifecycle(state, random, settings);
    lifecycle.Start();
    const krandel::ExitSignals exitSignals([&lifecycle] { lifecycle.Exit(); });
    return QApplication::exec();
}
