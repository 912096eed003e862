#include "command_line.h"

#include <gtest/gtest.h>

namespace {

std::optional<krandel::CommandLineAnswer> Answer(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/lib/krandel/krandel"));
    return krandel::AnswerCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsStartTheGame) {
    EXPECT_FALSE(Answer({}).has_value());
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
