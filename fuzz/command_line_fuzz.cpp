// The command line as anyone may type it, or a launcher or script pass it: the answer to the
// arguments, the deal number read from one, and the situation that --odds reads from two in a row.
// The arguments come separated by NUL bytes, as the system hands them to a program.
#include "command_line.h"
#include "deal_number.h"
#include "odds.h"
#include "situation_text.h"
#include "turn_rules.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

bool IsChance(double chance) {
    return chance >= 0 && chance <= 1;
}

bool AddUp(const krandel::Chances& chances) {
    return IsChance(chances.win) && IsChance(chances.draw) && IsChance(chances.lose) &&
           std::fabs(chances.win + chances.draw + chances.lose - 1) < 1e-9;
}

// A situation read is one the player can still play, of distinct cards, and its odds are chances;
// a refusal names the card at fault exactly when it is about a card.
void CheckSituation(std::string_view player, std::string_view dealer) {
    const auto read = krandel::ParseSituation(player, dealer);
    if (const auto* refused = std::get_if<krandel::RefusedSituation>(&read)) {
        const bool aboutACard = refused->reason == krandel::Refusal::NotACard ||
                                refused->reason == krandel::Refusal::CardTwice;
        if (!aboutACard && !refused->card.empty()) {
            std::abort();
        }
        return;
    }
    const krandel::SeenCards& seen = std::get<krandel::SeenCards>(read);
    std::vector<krandel::Card> cards = seen.player;
    cards.push_back(seen.dealerUp);
    for (std::size_t one = 0; one < cards.size(); ++one) {
        for (std::size_t other = one + 1; other < cards.size(); ++other) {
            if (cards[one] == cards[other]) {
                std::abort();
            }
        }
    }
    if (seen.player.size() < 2 || seen.player.size() > krandel::kPlayerSlotCount ||
        krandel::PlayerTurnEnds(krandel::StateOf(seen))) {
        std::abort();
    }
    const krandel::Odds odds = krandel::OddsOf(seen);
    if (!AddUp(odds.stay) || !AddUp(odds.hit) || !IsChance(odds.nextCardBusts)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments{QStringLiteral("krandel")};
    const QByteArrayList pieces = bytes.split('\0');
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const QByteArray& argument = pieces[index];
        arguments.append(QString::fromLocal8Bit(argument));
        CheckDealNumber(std::string_view(argument.constData(), argument.size()));
        if (index > 0) {
            const QByteArray& before = pieces[index - 1];
            CheckSituation(std::string_view(before.constData(), before.size()),
                           std::string_view(argument.constData(), argument.size()));
        }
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
