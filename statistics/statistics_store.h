#pragma once

#include "hand_outcome.h"
#include "hand_statistics.h"

#include <QObject>
#include <memory>

namespace krandel {

class StoreWriter;

// The counts of this run and of all time. All time lives in section "Statistics" of the settings
// file and is written as each hand ends. Every change reads the file again under a lock and adds
// to what it holds, so copies of the game playing at once lose none of each other's hands.
//
// The file is read and written on the settings file's own thread, so a hand's end never waits on
// the disk: all time changes here at once, and Changed follows again once the file has been read,
// with whatever other copies counted meanwhile.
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
    // Takes in what other copies have counted since, once the file has been read.
    void ReadAllTime();
    // Waits until the last change is in the file, and takes in what it found there.
    void FinishWriting();

signals:
    void Changed();

private:
    struct Found;

    template <typename Change>
    void ChangeAllTime(Change change, bool writes);
    void TakeFound();

    HandStatistics session_;
    HandStatistics allTime_;
    int practiceHands_ = 0;
    std::shared_ptr<StoreWriter> writer_;
    std::shared_ptr<Found> found_;
};

} // namespace krandel
