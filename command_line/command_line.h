#pragma once

#include "deal_number.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace krandel {

// What the program prints instead of playing, and how it ends.
struct CommandLineAnswer {
    QString text;
    bool onStandardError = false;
    int exitStatus = 0;
};

// The game the arguments ask for.
struct GameStart {
    std::optional<DealNumber> deal; // the first deal's number; drawn at random when not given
};

// The answer to the program's arguments, the program's own name first: what to print instead of
// playing, or the game to start, which is what no arguments at all ask for. It needs no
// application object, so asking for help or the version opens no window, needs no display and
// reads no settings. Its texts are in English unless an application object with a translation
// installed is there to look them up; its numbers are written as QLocale() writes them.
std::variant<CommandLineAnswer, GameStart> AnswerCommandLine(const QStringList& arguments);

} // namespace krandel
