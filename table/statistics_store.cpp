#include "statistics_store.h"

#include "settings_store.h"
#include "store_file.h"

#include <QString>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

namespace krandel {

namespace {

const QByteArray kSection = QByteArrayLiteral("Statistics");

// Held while it lives: a lock on the folder of the settings file, named in the file system's own
// bytes like the file. It leaves nothing behind in the folder, and the system lets go of it when
// its holder dies, so a copy that crashed never blocks another.
class StatisticsLock {
public:
    explicit StatisticsLock(const QByteArray& fileName) {
        const QByteArray folder = fileName.left(fileName.lastIndexOf('/'));
        MakeFolders(folder);
        descriptor_ = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ >= 0) {
            flock(descriptor_, LOCK_EX);
        }
    }
    ~StatisticsLock() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    StatisticsLock(const StatisticsLock&) = delete;
    StatisticsLock& operator=(const StatisticsLock&) = delete;

private:
    int descriptor_ = -1;
};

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

void Write(SettingsStore& store, const HandStatistics& statistics) {
    for (const Key& key : kKeys) {
        store.SaveSetting(QLatin1String(key.name), QString::number(statistics.*key.count));
    }
    store.Flush();
}

} // namespace

StatisticsStore::StatisticsStore() {
    ReadAllTime();
}

void StatisticsStore::ReadAllTime() {
    allTime_ = Read(SettingsStore(kSection), allTime_);
    emit Changed();
}

void StatisticsStore::CountHand(Ending ending) {
    krandel::CountHand(session_, ending);
    ChangeAllTime([ending](HandStatistics& statistics) { krandel::CountHand(statistics, ending); });
}

void StatisticsStore::CountAbandoned() {
    krandel::CountAbandoned(session_);
    ChangeAllTime([](HandStatistics& statistics) { krandel::CountAbandoned(statistics); });
}

void StatisticsStore::ResetAllTime() {
    ChangeAllTime([](HandStatistics& statistics) { statistics = HandStatistics(); });
}

// Another copy may have written between our reading and our writing; the lock keeps its hand from
// being overwritten. A lock that cannot be had, in a folder that cannot be written, say, does not
// keep the hand from being counted here.
template <typename Change>
void StatisticsStore::ChangeAllTime(Change change) {
    const StatisticsLock lock(SettingsStore(kSection).FileName());
    // Made after the lock, so that it is gone, last flush and all, before the lock is let go.
    SettingsStore store(kSection);
    allTime_ = Read(store, allTime_);
    change(allTime_);
    Write(store, allTime_);
    emit Changed();
}

} // namespace krandel
