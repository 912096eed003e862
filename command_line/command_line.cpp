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

// What is wrong, behind the program's name as command-line tools write it.
CommandLineAnswer ErrorLine(const QString& wrong) {
    return {CommandLine::tr("krandel: %1").arg(wrong) + QLatin1Char('\n'), true, 1};
}

// The error, then the usage: for arguments the program does not know at all.
CommandLineAnswer Error(const QString& wrong, const QCommandLineParser& parser) {
    CommandLineAnswer answer = ErrorLine(wrong);
    answer.text += Usage(parser);
    return answer;
}

// One line, for a deal number that is wrong: the player knows the option and needs only to hear
// what is wrong with the number.
CommandLineAnswer DealNumberError(DealNumberFault fault, const QString& given) {
    switch (fault) {
    case DealNumberFault::Empty:
        return ErrorLine(
            CommandLine::tr("--deal needs a deal number, a whole number from %1 to %2.")
                .arg(kFirstDealNumber)
                .arg(kLastDealNumber));
    case DealNumberFault::NotAWholeNumber:
        return ErrorLine(
            CommandLine::tr("The deal number '%1' is not a whole number; deal numbers go from %2 "
                            "to %3.")
                .arg(given)
                .arg(kFirstDealNumber)
                .arg(kLastDealNumber));
    case DealNumberFault::OutOfRange:
        return ErrorLine(CommandLine::tr("There is no deal %1; deal numbers go from %2 to %3.")
                             .arg(given)
                             .arg(kFirstDealNumber)
                             .arg(kLastDealNumber));
    }
    return ErrorLine(given);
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

std::variant<CommandLineAnswer, GameStart> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Krandel: twenty-one against the dealer. Without options it opens the card table."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and exit."));
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        CommandLine::tr("Start with the deal of this number, from %1 to %2; its hands are "
                        "practice, left out of the statistics.")
            .arg(kFirstDealNumber)
            .arg(kLastDealNumber),
        //: The value of --deal in the help: --deal <number>
        CommandLine::tr("number"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(deal);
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
    GameStart start;
    if (parser.isSet(deal)) {
        const QString given = parser.value(deal);
        const ParsedDealNumber parsed = ParseDealNumber(given.toStdString());
        if (const auto* fault = std::get_if<DealNumberFault>(&parsed)) {
            return DealNumberError(*fault, given);
        }
        start.deal = std::get<DealNumber>(parsed);
    }
    return start;
}

} // namespace krandel
