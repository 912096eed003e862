#pragma once

#include "hand_outcome.h"
#include "hand_statistics.h"

#include <QObject>
#include <thread>

namespace krandel {

// The counts of this run and of all time. All time lives in section "Statistics" of the settings
// file and is written as each hand ends. Every change reads the file again under a lock and adds
// to what it holds, so copies of the game playing at once lose none of each other's hands.
class StatisticsStore : public QObject {
    Q_OBJECT

public:
    StatisticsStore();
    ~StatisticsStore() override;

    const HandStatistics& Session() const { return session_; }
    const HandStatistics& AllTime() const { return allTime_; }
    // Hands of deals asked for by number this run, which count nowhere else.
    int PracticeHands() const { return practiceHands_; }

    void CountHand(Ending ending);
    void CountAbandoned();
    void CountPractice();
    void ResetAllTime();
    // Takes in what other copies have counted since.
    void ReadAllTime();
    // Waits until the last change is in the file.
    void FinishWriting();

signals:
    void Changed();

private:
    template <typename Change>
    void ChangeAllTime(Change change);

    HandStatistics session_;
    HandStatistics allTime_;
    int practiceHands_ = 0;
    std::thread writing_;
};

} // namespace krandel
