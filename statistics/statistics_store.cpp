#include "statistics_store.h"

#include "settings_store.h"
#include "store_file.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace krandel {

namespace {

const QByteArray kSection = QByteArrayLiteral("Statistics");

struct Key {
    const char* name;
    int HandStatistics::*count;
};

const std::array<Key, 10> kKeys{{
    {"HandsPlayed", &HandStatistics::played},
    {"HandsWon", &HandStatistics::won},
    {"HandsLost", &HandStatistics::lost},
    {"HandsDrawn", &HandStatistics::drawn},
    {"TwoCardTwentyOnes", &HandStatistics::twoCardTwentyOnes},
    {"Busts", &HandStatistics::busts},
    {"HandsAbandoned", &HandStatistics::abandoned},
    {"CurrentStreak", &HandStatistics::currentStreak},
    {"LongestWinningStreak", &HandStatistics::longestWinningStreak},
    {"LongestLosingStreak", &HandStatistics::longestLosingStreak},
}};

// A file that cannot be read answers with what this run last knew, so that its hands still add
// up until the program ends. A value that is no number counts as none.
HandStatistics Read(const SettingsStore& store, const HandStatistics& known) {
    HandStatistics read;
    for (const Key& key : kKeys) {
        const QString text =
            store.GetSetting(QLatin1String(key.name), QString::number(known.*key.count));
        bool isNumber = false;
        const qlonglong value = text.toLongLong(&isNumber);
        read.*key.count =
            isNumber ? static_cast<int>(std::clamp<qlonglong>(
                           value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                     : 0;
    }
    return Repaired(read);
}

// The file's text with the counts in it; nothing when it holds them already or cannot be read.
std::optional<QByteArray> Written(SettingsStore& store, const HandStatistics& statistics) {
    for (const Key& key : kKeys) {
        store.SaveSetting(QLatin1String(key.name), QString::number(statistics.*key.count));
    }
    return store.TakeUpdatedText();
}

} // namespace

StatisticsStore::StatisticsStore() {
    ReadAllTime();
}

StatisticsStore::~StatisticsStore() {
    FinishWriting();
}

void StatisticsStore::ReadAllTime() {
    FinishWriting();
    allTime_ = Read(SettingsStore(kSection), allTime_);
    emit Changed();
}

void StatisticsStore::FinishWriting() {
    if (writing_.joinable()) {
        writing_.join();
    }
}

void StatisticsStore::CountHand(Ending ending) {
    krandel::CountHand(session_, ending);
    ChangeAllTime([ending](HandStatistics& statistics) { krandel::CountHand(statistics, ending); });
}

void StatisticsStore::CountAbandoned() {
    krandel::CountAbandoned(session_);
    ChangeAllTime([](HandStatistics& statistics) { krandel::CountAbandoned(statistics); });
}

void StatisticsStore::CountPractice() {
    ++practiceHands_;
    emit Changed();
}

void StatisticsStore::ResetAllTime() {
    ChangeAllTime([](HandStatistics& statistics) { statistics = HandStatistics(); });
}

// Another copy may have written between our reading and our writing; the lock keeps its hand from
// being overwritten. A lock that cannot be had, in a folder that cannot be written, say, does not
// keep the hand from being counted here.
//
// The file is written on a thread of its own: a write that waits for the disk can take a busy or
// slow disk many milliseconds, which the table must not stand still for. The lock goes with the
// write and is let go once the file is replaced, so the next change, in this copy or another,
// reads what this one wrote; a change that comes sooner waits for the write before it.
template <typename Change>
void StatisticsStore::ChangeAllTime(Change change) {
    FinishWriting();
    // The store reads the file only when first asked, which is under the lock.
    SettingsStore store(kSection);
    auto lock = std::make_unique<StoreLock>(store.FileName());
    allTime_ = Read(store, allTime_);
    change(allTime_);
    if (std::optional<QByteArray> text = Written(store, allTime_)) {
        writing_ = std::thread([lock = std::move(lock), fileName = store.FileName(),
                                text = std::move(*text)] { ReplaceStoreFile(fileName, text); });
    }
    emit Changed();
}

} // namespace krandel
