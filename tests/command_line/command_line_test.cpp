/*
 * Checks AnswerCommandLine, which turns the program's arguments either into a text to print, with
 * its stream and exit status, or into a GameStart that runs the game. Answered puts a program path
 * in front of the test's arguments. Answer and Start then each take one side of the returned
 * variant as an optional, so every test first asserts which side it got. The cases cover --deal,
 * the toolkit's own options, help and version, unknown arguments, and --odds with its wording and
 * number format under a given translation.
 */
#include "command_line.h"
#include "player_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

namespace {

std::variant<krandel::CommandLineAnswer, krandel::GameStart> Answered(QStringList arguments) {
    // The parser receives the list the way a real launch gives it, with the program path as the
    // first entry, so the test lists only need to hold the options.
    arguments.prepend(QStringLiteral("/usr/lib/krandel/krandel"));
    return krandel::AnswerCommandLine(arguments);
}

// What the program prints instead of playing; nothing when it plays.
std::optional<krandel::CommandLineAnswer> Answer(const QStringList& arguments) {
    const auto answer = Answered(arguments);
    // get_if gives null when the variant holds the other alternative, and that null becomes
    // nullopt.
    if (const auto* printed = std::get_if<krandel::CommandLineAnswer>(&answer)) {
        return *printed;
    }
    return std::nullopt;
}

// The game the program starts; nothing when it prints instead.
std::optional<krandel::GameStart> Start(const QStringList& arguments) {
    const auto answer = Answered(arguments);
    if (const auto* start = std::get_if<krandel::GameStart>(&answer)) {
        return *start;
    }
    return std::nullopt;
}

TEST(CommandLine, NoArgumentsStartTheGameOnADealDrawnAtRandom) {
    const auto start = Start({});
    ASSERT_TRUE(start.has_value());
    // An empty deal in the GameStart is what a random deal looks like.
    EXPECT_FALSE(start->deal.has_value());
}

TEST(CommandLine, DealStartsTheGameOnTheDealOfThatNumber) {
    // Both "--deal N" and "--deal=N" are read, and leading zeros are decimal ("0042" is 42). The
    // single-dash spelling works next to the toolkit's "-platform". When --deal is given twice,
    // the last one wins: 5 then 6 plays deal 6.
    const struct {
        QStringList arguments;
        krandel::DealNumber deal;
    } kCases[] = {
        {{"--deal", "1"}, 1},
        {{"--deal=2147483647"}, 2147483647},
        {{"--deal", "0042"}, 42},
        {{"-deal", "7", "-platform", "xcb"}, 7},
        {{"--deal", "5", "--deal", "6"}, 6},
    };
    for (const auto& given : kCases) {
        const auto start = Start(given.arguments);
        ASSERT_TRUE(start.has_value()) << given.arguments.join(' ').toStdString();
        EXPECT_EQ(start->deal, given.deal) << given.arguments.join(' ').toStdString();
    }
}

// One line that names what is wrong with the number, and no usage: the option itself was right.
TEST(CommandLine, AWrongDealNumberIsOneLineOnStandardErrorAndStatus1) {
    // The cases split three messages: no value at all; text that is not plain digits (a word, a
    // sign, a point, a leading blank); and digits outside 1 to 2147483647. The last group includes
    // a number far too long for 64 bits, which is still reported as no such deal rather than as
    // not a number.
    const struct {
        QStringList arguments;
        const char* line;
    } kCases[] = {
        {{"--deal="},
         "krandel: --deal needs a deal number, a whole number from 1 to 2147483647.\n"},
        {{"--deal", "seven"},
         "krandel: The deal number 'seven' is not a whole number; deal numbers go from 1 to "
         "2147483647.\n"},
        {{"--deal", "-5"},
         "krandel: The deal number '-5' is not a whole number; deal numbers go from 1 to "
         "2147483647.\n"},
        {{"--deal", "1.5"},
         "krandel: The deal number '1.5' is not a whole number; deal numbers go from 1 to "
         "2147483647.\n"},
        {{"--deal", " 12"},
         "krandel: The deal number ' 12' is not a whole number; deal numbers go from 1 to "
         "2147483647.\n"},
        {{"--deal", "0"}, "krandel: There is no deal 0; deal numbers go from 1 to 2147483647.\n"},
        {{"--deal", "2147483648"},
         "krandel: There is no deal 2147483648; deal numbers go from 1 to 2147483647.\n"},
        {{"--deal", "99999999999999999999999"},
         "krandel: There is no deal 99999999999999999999999; deal numbers go from 1 to "
         "2147483647.\n"},
    };
    // The text is compared whole, so nothing, not even the usage, may follow the one line.
    for (const auto& wrong : kCases) {
        const auto answer = Answer(wrong.arguments);
        ASSERT_TRUE(answer.has_value()) << wrong.line;
        EXPECT_EQ(answer->text, wrong.line);
        EXPECT_TRUE(answer->onStandardError);
        EXPECT_EQ(answer->exitStatus, 1);
    }
}

// The toolkit's own options are the toolkit's to take in: the game starts with them.
TEST(CommandLine, QtsOwnOptionsStartTheGame) {
    // No answer means the parser left these options alone and the game starts.
    for (const QStringList& arguments :
         {QStringList{"-platform", "xcb"}, QStringList{"-style", "Fusion", "-reverse"},
          QStringList{"-display", ":1"}, QStringList{"--platform=offscreen"}}) {
        EXPECT_FALSE(Answer(arguments).has_value()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndTheOptions) {
    // Both spellings must give the same help on standard output with status 0.
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const auto answer = Answer({option});
        ASSERT_TRUE(answer.has_value()) << option.toStdString();
        EXPECT_EQ(answer->exitStatus, 0);
        EXPECT_FALSE(answer->onStandardError);
        EXPECT_TRUE(answer->text.startsWith("Usage: krandel [options]\n"))
            << answer->text.toStdString();
        EXPECT_TRUE(answer->text.contains("--version"));
        EXPECT_TRUE(answer->text.contains("--deal <number>"));
        EXPECT_TRUE(answer->text.endsWith('\n'));
    }
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersion) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const auto answer = Answer({option});
        ASSERT_TRUE(answer.has_value()) << option.toStdString();
        EXPECT_EQ(answer->exitStatus, 0);
        EXPECT_FALSE(answer->onStandardError);
        // The whole text, newline included, is compared, so any change to the version string has
        // to be made here too.
        EXPECT_EQ(answer->text, "Krandel 2.21\n");
    }
}

// One line that says what is wrong, then the usage, on standard error, and status 1.
TEST(CommandLine, WhatTheGameDoesNotKnowIsAnErrorWithTheUsage) {
    // The second case shows that an unknown option is reported even when --help comes after it.
    const struct {
        QStringList arguments;
        const char* firstLine;
    } kCases[] = {
        {{"--bogus"}, "krandel: Unknown option 'bogus'."},
        {{"-x", "--help"}, "krandel: Unknown option 'x'."},
        {{"cards"}, "krandel: Unexpected argument 'cards'."},
        {{"--version=3"}, "krandel: Unexpected value after '--version'."},
        {{"--deal"}, "krandel: Missing value after '--deal'."},
    };
    for (const auto& wrong : kCases) {
        const auto answer = Answer(wrong.arguments);
        ASSERT_TRUE(answer.has_value()) << wrong.firstLine;
        EXPECT_EQ(answer->exitStatus, 1);
        EXPECT_TRUE(answer->onStandardError);
        // section('\n', 0, 0) is the text before the first newline, and section('\n', 1) is
        // everything after it.
        EXPECT_EQ(answer->text.section('\n', 0, 0), wrong.firstLine);
        EXPECT_TRUE(answer->text.section('\n', 1).startsWith("Usage: krandel [options]\n"));
    }
}

// The figures of the odds are the game's own (their tests are the game's); here, how they are
// written: one decimal, in this order, and the better move.
TEST(CommandLine, OddsPrintsTheChancesOfEachMoveAndTheBetterOne) {
    // The English translation is held while the answers are built, because the player's language
    // decides both the words and the decimal separator.
    const krandel::Translation english(QStringLiteral("en"));
    const struct {
        QStringList arguments;
        const char* text;
    } kCases[] = {
        {{"--odds", "10h,6s", "9c"},
         "Stay: win 20.0%, draw 11.2%, lose 68.8%\n"
         "Hit: win 24.8%, draw 5.7%, lose 69.5%\n"
         "Next card busts: 59.2%\n"
         "Best: Hit\n"},
        // A soft 17 never busts on the next card; cards in either case, blanks around them.
        {{"--odds", "aS, 6D", "5h"},
         "Stay: win 65.2%, draw 7.8%, lose 27.0%\n"
         "Hit: win 61.4%, draw 7.3%, lose 31.3%\n"
         "Next card busts: 0.0%\n"
         "Best: Stay\n"},
        // Seven cards, the options given after the situation.
        {{"2s,3s,2d,3d,2c,3c,2h", "4h", "--odds"},
         "Stay: win 51.1%, draw 6.7%, lose 42.2%\n"
         "Hit: win 13.0%, draw 1.9%, lose 85.1%\n"
         "Next card busts: 81.8%\n"
         "Best: Stay\n"},
    };
    // The text is compared whole as std::string, so the order of the lines and the single decimal
    // are both fixed.
    for (const auto& [arguments, text] : kCases) {
        const auto answer = Answer(arguments);
        ASSERT_TRUE(answer.has_value()) << arguments.join(' ').toStdString();
        EXPECT_EQ(answer->text.toStdString(), text);
        EXPECT_FALSE(answer->onStandardError);
        EXPECT_EQ(answer->exitStatus, 0);
    }
}

// A system set to German writes German numbers even where the player asked for English; the
// player's language decides both.
TEST(CommandLine, OddsAreWrittenInThePlayersLanguageWithItsDecimalSeparator) {
    // The default locale is saved and set to German for the test, then restored at the end so
    // later tests are not affected. Each Translation lives only in its own block, so only one is
    // in force at a time.
    const QLocale system = QLocale();
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    {
        const krandel::Translation english(QStringLiteral("en"));
        // Under a German system locale with the English translation, the point is still the
        // decimal separator.
        EXPECT_TRUE(Answer({"--odds", "10h,6s", "9c"})->text.startsWith("Stay: win 20.0%, "));
    }
    {
        const krandel::Translation german(QStringLiteral("de"));
        // German output uses a comma as the separator and a no-break space before each percent
        // sign.
        EXPECT_EQ(Answer({"--odds", "10h,6s", "9c"})->text,
                  "Bleiben: Sieg 20,0\u00a0%, Remis 11,2\u00a0%, Niederlage 68,8\u00a0%\n"
                  "Karte: Sieg 24,8\u00a0%, Remis 5,7\u00a0%, Niederlage 69,5\u00a0%\n"
                  "Nächste Karte überkauft: 59,2\u00a0%\n"
                  "Am besten: Karte\n");
    }
    QLocale::setDefault(system);
}

// One line on standard error that names what is wrong, without the usage, and status 1.
TEST(CommandLine, OddsOfASituationItCannotReadSayWhatIsWrongInOneLine) {
    // In order: 1 is not a rank, x is not a suit, an empty place between commas, the dealer's 6S
    // repeating the player's 6s in another case, one card, nine cards, 21 reached at once (A with
    // K), 25 (10+6+9), and three wrong counts of arguments after --odds.
    const struct {
        QStringList arguments;
        const char* line;
    } kCases[] = {
        {{"--odds", "1h,6s", "9c"},
         "krandel: '1h' is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, "
         "h), such as 10h."},
        {{"--odds", "10h,6s", "9x"},
         "krandel: '9x' is not a card: a card is a rank (A, 2 to 10, J, Q, K) and a suit (s, d, c, "
         "h), such as 10h."},
        {{"--odds", "10h,,6s", "9c"},
         "krandel: A card is missing: give the cards separated by commas, such as 10h,6s, and the "
         "dealer's card after them."},
        {{"--odds", "10h,6s", "6S"},
         "krandel: '6S' is given twice: every card is in the deck only once."},
        {{"--odds", "10h", "9c"}, "krandel: Give at least two cards for the player."},
        {{"--odds", "2s,2d,2c,2h,3s,3d,3c,3h,4s", "9c"},
         "krandel: Give at most eight cards for the player."},
        {{"--odds", "As,Kd", "9c"},
         "krandel: The player's cards make 21 or more: the hand is over."},
        {{"--odds", "10s,6d,9c", "2h"},
         "krandel: The player's cards make 21 or more: the hand is over."},
        {{"--odds"},
         "krandel: --odds takes the player's cards and the dealer's up card, such as: krandel "
         "--odds 10h,6s 9c"},
        {{"--odds", "10h,6s"},
         "krandel: --odds takes the player's cards and the dealer's up card, such as: krandel "
         "--odds 10h,6s 9c"},
        {{"--odds", "10h,6s", "9c", "2d"},
         "krandel: --odds takes the player's cards and the dealer's up card, such as: krandel "
         "--odds 10h,6s 9c"},
    };
    const krandel::Translation english(QStringLiteral("en"));
    for (const auto& [arguments, line] : kCases) {
        const auto answer = Answer(arguments);
        ASSERT_TRUE(answer.has_value()) << line;
        // The expected line plus a single newline is compared whole, so unlike an unknown option,
        // no usage follows.
        EXPECT_EQ(answer->text.toStdString(), std::string(line) + "\n");
        EXPECT_TRUE(answer->onStandardError) << line;
        EXPECT_EQ(answer->exitStatus, 1) << line;
    }
}

TEST(CommandLine, HelpListsTheOdds) {
    const QString help = Answer({"--help"})->text;
    // The two spaces before "--odds" match the indent of an option line in the help.
    EXPECT_TRUE(help.contains("  --odds ")) << help.toStdString();
    for (const char* argument : {"PLAYER", "DEALER"}) {
        EXPECT_TRUE(help.contains(argument)) << help.toStdString();
    }
}

} // namespace
