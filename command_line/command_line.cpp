#include "command_line.h"

#include "odds.h"
#include "situation_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <variant>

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

// One line that says what is wrong with the situation given, without the usage: the rest of the
// line was understood.
CommandLineAnswer OddsError(const QString& wrong) {
    return {CommandLine::tr("krandel: %1").arg(wrong) + QLatin1Char('\n'), true, 1};
}

QString Refused(const RefusedSituation& refused) {
    const QString card = QString::fromUtf8(refused.card);
    switch (refused.reason) {
    case Refusal::NotACard:
        if (card.isEmpty()) {
            return CommandLine::tr("A card is missing: give the cards separated by commas, such "
                                   "as 10h,6s, and the dealer's card after them.");
        }
        return CommandLine::tr("'%1' is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a "
                               "suit (s, d, c, h), such as 10h.")
            .arg(card);
    case Refusal::CardTwice:
        return CommandLine::tr("'%1' is given twice: every card is in the deck only once.")
            .arg(card);
    case Refusal::TooFewCards:
        return CommandLine::tr("Give at least two cards for the player.");
    case Refusal::TooManyCards:
        return CommandLine::tr("Give at most eight cards for the player.");
    case Refusal::HandOver:
        return CommandLine::tr("The player's cards make 21 or more: the hand is over.");
    }
    return {};
}

QString Percent(double chance) {
    return QLocale().toString(100 * chance, 'f', 1);
}

QString OddsText(const Odds& odds) {
    return CommandLine::tr("Stay: win %1%, draw %2%, lose %3%")
               .arg(Percent(odds.stay.win), Percent(odds.stay.draw), Percent(odds.stay.lose)) +
           QLatin1Char('\n') +
           CommandLine::tr("Hit: win %1%, draw %2%, lose %3%")
               .arg(Percent(odds.hit.win), Percent(odds.hit.draw), Percent(odds.hit.lose)) +
           QLatin1Char('\n') +
           CommandLine::tr("Next card busts: %1%").arg(Percent(odds.nextCardBusts)) +
           QLatin1Char('\n') +
           (odds.best == Move::Hit ? CommandLine::tr("Best: Hit") : CommandLine::tr("Best: Stay")) +
           QLatin1Char('\n');
}

// The player's cards and the dealer's up card, as the two arguments after --odds.
CommandLineAnswer OddsAnswer(const QStringList& situation) {
    if (situation.size() != 2) {
        return OddsError(CommandLine::tr("--odds takes the player's cards and the dealer's up "
                                         "card, such as: krandel --odds 10h,6s 9c"));
    }
    const auto read = ParseSituation(situation[0].toStdString(), situation[1].toStdString());
    if (const auto* refused = std::get_if<RefusedSituation>(&read)) {
        return OddsError(Refused(*refused));
    }
    return {OddsText(OddsOf(std::get<SeenCards>(read))), false, 0};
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
    const QCommandLineOption odds(
        QStringLiteral("odds"),
        CommandLine::tr("Print the chances of Stay and Hit for the player's cards PLAYER "
                        "against the dealer's up card DEALER, and exit; for example: krandel "
                        "--odds 10h,6s 9c"));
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
    parser.addOption(odds);
    parser.addOption(deal);
    // Qt's options are written with one dash ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);

    if (!parser.parse(arguments)) {
        return Error(parser.errorText(), parser);
    }
    if (!parser.isSet(odds) && !parser.positionalArguments().isEmpty()) {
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
    if (parser.isSet(odds)) {
        return OddsAnswer(parser.positionalArguments());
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
