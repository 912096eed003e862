#include "command_line.h"
#include "display_check.h"
#include "exit_signals.h"
#include "game_state.h"
#include "lifecycle.h"
#include "numbered_deals.h"
#include "player_language.h"
#include "program_icon.h"
#include "settings_store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <variant>

namespace {

// Writes the text `say` makes to `stream`, in the player's language. Translations are looked up
// through an application object, and the game makes its own only once it is sure to play: these
// rare answers before it get a short-lived one, and English, which needs none, gets none.
template <typename Say>
void SayBeforeStart(std::FILE* stream, int& argc, char** argv, Say say) {
    const QString language = krandel::SystemLanguage();
    std::optional<QCoreApplication> application;
    if (language != QLatin1String("en")) {
        application.emplace(argc, argv);
    }
    const krandel::Translation translation(language);
    std::fputs(say().toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const auto answer = krandel::AnswerCommandLine(arguments);
    if (const auto* printed = std::get_if<krandel::CommandLineAnswer>(&answer)) {
        // Asked again in the player's language: the parser words its errors as it parses.
        SayBeforeStart(printed->onStandardError ? stderr : stdout, argc, argv, [&arguments] {
            return std::get<krandel::CommandLineAnswer>(krandel::AnswerCommandLine(arguments)).text;
        });
        return printed->exitStatus;
    }
    const krandel::GameStart start = std::get<krandel::GameStart>(answer);

    if (const auto unopenable = krandel::UnopenableDisplay(argc, argv); !unopenable.isEmpty()) {
        SayBeforeStart(stderr, argc, argv, [&unopenable] {
            return krandel::NoDisplayLine(unopenable) + QLatin1Char('\n');
        });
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
    const krandel::Translation translation(krandel::SystemLanguage());

    krandel::GameState state;
    krandel::NumberedDeals random;
    if (start.deal) {
        random.PlayNext(*start.deal);
    }
    krandel::SettingsStore settings;
    krandel::Lifecycle lifecycle(state, random, settings);
    lifecycle.Start();
    const krandel::ExitSignals exitSignals([&lifecycle] { lifecycle.Exit(); });
    return QApplication::exec();
}
