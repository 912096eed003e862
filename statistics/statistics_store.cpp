#include "statistics_store.h"

#include "ini_text.h"
#include "settings_location.h"
#include "store_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMetaObject>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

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

// A file that cannot be read, or that lacks a count, answers with what this run last knew, so that
// its hands still add up until the program ends. A value that is no number counts as none.
HandStatistics Read(const std::optional<QByteArray>& text, const HandStatistics& known) {
    if (!text) {
        return known;
    }
    const QHash<QByteArrayView, QByteArrayView> values = IniSection(*text, kSection);
    HandStatistics read;
    for (const Key& key : kKeys) {
        const auto value = values.constFind(QByteArrayView(key.name));
        if (value == values.cend()) {
            read.*key.count = known.*key.count;
            continue;
        }
        bool isNumber = false;
        const qlonglong number = QString::fromUtf8(*value).toLongLong(&isNumber);
        read.*key.count =
            isNumber
                ? static_cast<int>(std::clamp<qlonglong>(number, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()))
                : 0;
    }
    return Repaired(read);
}

QByteArray Written(const QByteArray& text, const HandStatistics& statistics) {
    IniValues values;
    for (const Key& key : kKeys) {
        values.append({key.name, QByteArray::number(statistics.*key.count)});
    }
    return WithIniValues(text, kSection, values);
}

} // namespace

// Shared with the writer's thread: the counts it last found in the file, for this thread to take
// in once every change handed over has been made.
struct StatisticsStore::Found {
    std::mutex mutex;
    HandStatistics known; // what this run last knew the file to hold
    std::optional<HandStatistics> latest;
    int waiting = 0; // changes handed over and not yet made
};

StatisticsStore::StatisticsStore()
    : writer_(StoreWriter::For(SettingsFileName())), found_(std::make_shared<Found>()) {
    // The file as the run read it at start-up, shared with the settings store.
    allTime_ = Read(writer_->KnownText(), allTime_);
    found_->known = allTime_;
}

StatisticsStore::~StatisticsStore() {
    FinishWriting();
}

void StatisticsStore::ReadAllTime() {
    ChangeAllTime([](HandStatistics&) {}, false);
}

void StatisticsStore::FinishWriting() {
    writer_->Finish();
    TakeFound();
}

void StatisticsStore::CountHand(Ending ending) {
    krandel::CountHand(session_, ending);
    ChangeAllTime([ending](HandStatistics& statistics) { krandel::CountHand(statistics, ending); },
                  true);
}

void StatisticsStore::CountAbandoned() {
    krandel::CountAbandoned(session_);
    ChangeAllTime([](HandStatistics& statistics) { krandel::CountAbandoned(statistics); }, true);
}

void StatisticsStore::CountPractice() {
    ++practiceHands_;
    emit Changed();
}

void StatisticsStore::ResetAllTime() {
    ChangeAllTime([](HandStatistics& statistics) { statistics = HandStatistics(); }, true);
}

// The change counts here at once on what this run knows, and again on the writer's thread on what
// the file holds under the lock, so that another copy's hands written meanwhile are kept. The
// counts found there come back to this thread once no change of this run is left to make.
template <typename Change>
void StatisticsStore::ChangeAllTime(Change change, bool writes) {
    if (writes) {
        change(allTime_);
        emit Changed();
    }
    {
        const std::lock_guard guard(found_->mutex);
        ++found_->waiting;
    }
    writer_->Hand(
        [found = found_, change, writes, receiver = this](std::optional<QByteArray>& text) {
            HandStatistics counts;
            {
                const std::lock_guard guard(found->mutex);
                counts = Read(text, found->known);
            }
            change(counts);
            if (writes && text) {
                *text = Written(*text, counts);
            }
            {
                const std::lock_guard guard(found->mutex);
                found->known = counts;
                found->latest = counts;
                --found->waiting;
            }
            // The store waits for its changes before it goes, so it is there to take this.
            QMetaObject::invokeMethod(receiver, &StatisticsStore::TakeFound, Qt::QueuedConnection);
        });
}

void StatisticsStore::TakeFound() {
    {
        const std::lock_guard guard(found_->mutex);
        if (found_->waiting > 0 || !found_->latest || *found_->latest == allTime_) {
            return;
        }
        allTime_ = *std::exchange(found_->latest, std::nullopt);
    }
    emit Changed();
}

} // namespace krandel
