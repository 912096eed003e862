#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace krandel {

// What the program prints instead of playing, and how it ends.
struct CommandLineAnswer {
    QString text;
    bool onStandardError = false;
    int exitStatus = 0;
};

// The answer to the program's arguments, the program's own name first: nothing when they ask for
// a game, which is what no arguments at all do. It needs no application object, so asking for
// help or the version opens no window, needs no display and reads no settings. Its texts are in
// English unless an application object with a translation installed is there to look them up; its
// numbers are written as QLocale() writes them.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments);

} // namespace krandel
