// The command line as anyone may type it, or a launcher or script pass it: the answer to the
// arguments, and the deal number read from one. The arguments come separated by NUL bytes, as the
// system hands them to a program.
//
// Still to join: the parser of the card texts that --odds takes is not in the tree yet. Once it
// is, each argument goes through it here as it goes through the deal number's, with what its
// answer must satisfy.
#include "command_line.h"
#include "deal_number.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

void CheckDealNumber(std::string_view text) {
    const krandel::ParsedDealNumber parsed = krandel::ParseDealNumber(text);
    if (const auto* number = std::get_if<krandel::DealNumber>(&parsed)) {
        // Only digits give a number, and they give just the one they write.
        std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
        if (*number < krandel::kFirstDealNumber || digits != std::to_string(*number)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments{QStringLiteral("krandel")};
    for (const QByteArray& argument : bytes.split('\0')) {
        arguments.append(QString::fromLocal8Bit(argument));
        CheckDealNumber(std::string_view(argument.constData(), argument.size()));
    }
    const auto answer = krandel::AnswerCommandLine(arguments);
    if (const auto* printed = std::get_if<krandel::CommandLineAnswer>(&answer)) {
        // Help and the version go to the standard output with status 0, anything else to the
        // standard error with status 1, and there is always something to say.
        if (printed->text.isEmpty() || printed->onStandardError != (printed->exitStatus == 1) ||
            (printed->exitStatus != 0 && printed->exitStatus != 1)) {
            std::abort();
        }
    } else if (const auto deal = std::get<krandel::GameStart>(answer).deal) {
        // A game starts only on a deal there is.
        if (*deal < krandel::kFirstDealNumber || *deal > krandel::kLastDealNumber) {
            std::abort();
        }
    }
    return 0;
}
