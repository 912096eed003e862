#include "command_line.h"

#include <gtest/gtest.h>
#include <optional>
#include <variant>

namespace {

std::variant<krandel::CommandLineAnswer, krandel::GameStart> Answered(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/lib/krandel/krandel"));
    return krandel::AnswerCommandLine(arguments);
}

// What the program prints instead of playing; nothing when it plays.
std::optional<krandel::CommandLineAnswer> Answer(const QStringList& arguments) {
    const auto answer = Answered(arguments);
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
    EXPECT_FALSE(start->deal.has_value());
}

TEST(CommandLine, DealStartsTheGameOnTheDealOfThatNumber) {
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
    for (const QStringList& arguments :
         {QStringList{"-platform", "xcb"}, QStringList{"-style", "Fusion", "-reverse"},
          QStringList{"-display", ":1"}, QStringList{"--platform=offscreen"}}) {
        EXPECT_FALSE(Answer(arguments).has_value()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndTheOptions) {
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
        EXPECT_EQ(answer->text, "Krandel 2.21\n");
    }
}

// One line that says what is wrong, then the usage, on standard error, and status 1.
TEST(CommandLine, WhatTheGameDoesNotKnowIsAnErrorWithTheUsage) {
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
        EXPECT_EQ(answer->text.section('\n', 0, 0), wrong.firstLine);
        EXPECT_TRUE(answer->text.section('\n', 1).startsWith("Usage: krandel [options]\n"));
    }
}

} // namespace
