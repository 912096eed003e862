#include "settings_file_test.h"
#include "settings_store.h"
#include "statistics_printer.h"
#include "statistics_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using krandel::Ending;

namespace {

// Statistics over a settings file of their own, which the tests also write from outside.
class StatisticsStore : public SettingsFileTest {
protected:
    void WriteFile(const QByteArray& text) const {
        QDir().mkpath(folder.path() + QStringLiteral("/Krandel"));
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(StatisticsStore, EachHandIsWrittenAtOnceBesideThePlacement) {
    const QByteArray others = "[Settings]\r\nMainLeft = 1500\r\n\r\n[Other]\r\nKey=kept\r\n";
    WriteFile(others);
    {
        krandel::StatisticsStore statistics;
        statistics.CountHand(Ending::TwoCardTwentyOne);
        statistics.CountHand(Ending::PlayerBust);
        statistics.CountAbandoned();
        // Written while the store lives: a program that dies once the write is done has lost
        // nothing.
        statistics.FinishWriting();
        const QByteArray text = FileText();
        // Added in the file's own line ends.
        EXPECT_TRUE(text.startsWith(others + "\r\n[Statistics]\r\n")) << text.toStdString();
        for (const char* line :
             {"HandsPlayed=2", "HandsWon=1", "HandsLost=1", "HandsDrawn=0", "TwoCardTwentyOnes=1",
              "Busts=1", "HandsAbandoned=1", "CurrentStreak=-2", "LongestWinningStreak=1",
              "LongestLosingStreak=2"}) {
            EXPECT_TRUE(text.contains(QByteArray("\n") + line)) << line;
        }
    }

    krandel::StatisticsStore nextRun;
    EXPECT_EQ(nextRun.Session(), krandel::HandStatistics());
    EXPECT_EQ(nextRun.AllTime().played, 2);
    EXPECT_EQ(nextRun.AllTime().abandoned, 1);
    nextRun.CountHand(Ending::Draw);
    EXPECT_EQ(nextRun.Session().played, 1);
    EXPECT_EQ(nextRun.AllTime().played, 3);
    EXPECT_EQ(nextRun.AllTime().drawn, 1);
}

// Files written before abandoned hands counted as lost hold the same keys: their counts stand as
// they are, and the hands played and lost that the window shows take the abandoned ones in.
TEST_F(StatisticsStore, AFileWrittenBeforeAbandonedHandsCountedAsLostKeepsItsCounts) {
    WriteFile("[Statistics]\nHandsPlayed=10\nHandsWon=5\nHandsLost=3\nHandsDrawn=2\n"
              "TwoCardTwentyOnes=1\nBusts=2\nHandsAbandoned=4\nCurrentStreak=2\n"
              "LongestWinningStreak=3\nLongestLosingStreak=2\n");
    krandel::StatisticsStore statistics;
    const krandel::HandStatistics stored{.played = 10,
                                         .won = 5,
                                         .lost = 3,
                                         .drawn = 2,
                                         .twoCardTwentyOnes = 1,
                                         .busts = 2,
                                         .abandoned = 4,
                                         .currentStreak = 2,
                                         .longestWinningStreak = 3,
                                         .longestLosingStreak = 2};
    EXPECT_EQ(statistics.AllTime(), stored);
    EXPECT_EQ(krandel::HandsPlayed(statistics.AllTime()), 14);
    EXPECT_EQ(krandel::HandsLost(statistics.AllTime()), 7);

    statistics.CountAbandoned();
    statistics.FinishWriting();
    const QByteArray text = FileText();
    for (const char* line :
         {"HandsPlayed=10", "HandsLost=3", "HandsAbandoned=5", "CurrentStreak=-1",
          "LongestWinningStreak=3", "LongestLosingStreak=2"}) {
        EXPECT_TRUE(text.contains(QByteArray("\n") + line + "\n")) << line << " in " << text.data();
    }
}

TEST_F(StatisticsStore, ResetClearsAllTimeAndKeepsTheSession) {
    krandel::StatisticsStore statistics;
    statistics.CountHand(Ending::DealerWins);
    int changes = 0;
    QObject::connect(&statistics, &krandel::StatisticsStore::Changed, [&] { ++changes; });

    statistics.ResetAllTime();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(statistics.AllTime(), krandel::HandStatistics());
    EXPECT_EQ(statistics.Session().lost, 1);
    statistics.FinishWriting();
    EXPECT_EQ(krandel::StatisticsStore().AllTime(), krandel::HandStatistics());
    EXPECT_TRUE(FileText().contains("\nHandsLost=0\n"));
}

TEST_F(StatisticsStore, DamagedValuesAreRepairedAndCountedOn) {
    WriteFile("[Statistics]\nHandsPlayed=3\nHandsWon=lots\nHandsLost=7\nHandsDrawn=-2\n"
              "Busts=9999999999\nCurrentStreak=-40\nLongestLosingStreak=\xff\xfe\n");
    krandel::StatisticsStore statistics;
    EXPECT_EQ(statistics.AllTime(), (krandel::HandStatistics{.played = 3, .lost = 3, .busts = 3}));

    statistics.CountHand(Ending::PlayerBust);
    EXPECT_EQ(
        statistics.AllTime(),
        (krandel::HandStatistics{
            .played = 4, .lost = 4, .busts = 4, .currentStreak = -1, .longestLosingStreak = 1}));
    statistics.FinishWriting();
    EXPECT_TRUE(FileText().contains("\nHandsWon=0\n"));
}

// Another copy playing at the same time has its hands added to, never overwritten.
TEST_F(StatisticsStore, HandsAnotherCopyWroteMeanwhileAreKept) {
    krandel::StatisticsStore first;
    krandel::StatisticsStore second;
    first.CountHand(Ending::PlayerWins);
    second.CountHand(Ending::DealerWins);
    first.CountAbandoned();
    first.FinishWriting();
    EXPECT_EQ(first.AllTime().played, 2);
    EXPECT_EQ(first.AllTime().abandoned, 1);
    EXPECT_EQ(first.Session().played, 1);

    second.ReadAllTime();
    second.FinishWriting();
    EXPECT_EQ(second.AllTime(), first.AllTime());
}

// A hand is written while the table goes on; the window's place, stored the next moment, must
// neither be lost under the hand nor lose it. Repeated, as the two meet only now and then.
TEST_F(StatisticsStore, ThePlaceStoredWhileAHandIsWrittenKeepsBoth) {
    krandel::StatisticsStore statistics;
    krandel::SettingsStore placement;
    for (int hand = 1; hand <= 30; ++hand) {
        statistics.CountHand(Ending::PlayerWins);
        placement.SaveSetting(QStringLiteral("MainLeft"), QString::number(hand));
        placement.Flush();
        statistics.FinishWriting();
        const QByteArray text = FileText();
        ASSERT_TRUE(text.contains("\nHandsPlayed=" + QByteArray::number(hand) + "\n"))
            << text.data();
        ASSERT_TRUE(text.contains("\nMainLeft=" + QByteArray::number(hand) + "\n")) << text.data();
    }
}

TEST_F(StatisticsStore, TwoCopiesCountingAtOnceLoseNoHand) {
    constexpr int kHandsEach = 40;
    QProcess copies[2];
    for (QProcess& copy : copies) {
        copy.setProcessChannelMode(QProcess::ForwardedChannels);
        copy.start(QStringLiteral(KRANDEL_COUNT_HANDS),
                   {folder.path(), QString::number(kHandsEach)});
    }
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(30000));
        EXPECT_EQ(copy.exitCode(), 0);
    }
    const krandel::HandStatistics allTime = krandel::StatisticsStore().AllTime();
    EXPECT_EQ(allTime.played, 2 * kHandsEach);
    EXPECT_EQ(allTime.won, 2 * kHandsEach);
    EXPECT_EQ(allTime.longestWinningStreak, 2 * kHandsEach);
}

// A settings file that cannot be read, here a folder in its place, stops nothing: this run's hands
// still add up, all time included, until the program ends.
TEST_F(StatisticsStore, AFileThatCannotBeReadStillCountsThisRun) {
    ASSERT_TRUE(QDir().mkpath(FileName()));
    krandel::StatisticsStore statistics;
    statistics.CountHand(Ending::PlayerWins);
    statistics.CountHand(Ending::Draw);
    EXPECT_EQ(statistics.AllTime().played, 2);
    EXPECT_EQ(statistics.Session().played, 2);
    EXPECT_TRUE(QFileInfo(FileName()).isDir());
}

} // namespace
