#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace krandel {

namespace {

// The context the texts are translated in: lupdate files them under the macro's name, which is
// also the one they are looked up by.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The parser names the program in its usage line only from a running application's arguments,
// and the answer mostly comes before there is one: the line is written here instead.
QString Usage(const QCommandLineParser& parser) {
    return CommandLine::tr("Usage: krandel [options]") + QLatin1Char('\n') +
           parser.helpText().section('\n', 1);
}

// What is wrong, behind the program's name as command-line tools write it, then the usage.
CommandLineAnswer Error(const QString& wrong, const QCommandLineParser& parser) {
    return {CommandLine::tr("krandel: %1").arg(wrong) + QLatin1Char('\n') + Usage(parser), true, 1};
}

// Qt's own options, which the application takes in once it starts: accepted here and left to it,
// out of the help, which speaks of the game's own.
void AcceptQtOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Krandel: twenty-one against the dealer. Without options it opens the card table."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are written with one dash ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);

    if (!parser.parse(arguments)) {
        return Error(parser.errorText(), parser);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Error(
            CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()),
            parser);
    }
    if (parser.isSet(help)) {
        return CommandLineAnswer{Usage(parser), false, 0};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{QStringLiteral("Krandel " KRANDEL_VERSION "\n"), false, 0};
    }
    return std::nullopt;
}

} // namespace krandel
