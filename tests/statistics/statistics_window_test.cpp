#include "find_button.h"
#include "frm_statistics.h"
#include "lifecycle.h"
#include "player_language.h"
#include "statistics_printer.h"
#include "table_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Deals one after another from a single scripted source, as the program deals its games.
std::deque<double> Deals(const std::vector<std::vector<Card>>& firstCards) {
    std::deque<double> draws;
    for (const std::vector<Card>& cards : firstCards) {
        const std::deque<double> deal = DealStartingWith(cards);
        draws.insert(draws.end(), deal.begin(), deal.end());
    }
    return draws;
}

// The player's 5 against the dealer's 8; a hit makes 10, and the dealer stands on 16 and wins.
const std::vector<Card> kPlayable{{2, 1}, {3, 1}};
const std::vector<Card> kTwoCardTwentyOne{{1, 1}, {13, 1}}; // won while the table loads

// One row of the Statistics window, this session and all time, as it reads.
std::pair<QString, QString> Row(const krandel::frmStatistics* window, int row) {
    return {window->findChild<QLabel*>(QStringLiteral("session_%1").arg(row))->text(),
            window->findChild<QLabel*>(QStringLiteral("allTime_%1").arg(row))->text()};
}

// All time before this run: four hands with a result, three of them won and one lost, and one
// hand abandoned.
void StoreEarlierRuns() {
    QSettings earlierRuns(QStringLiteral("Krandel"), QStringLiteral("Krandel"));
    earlierRuns.setValue(QStringLiteral("Statistics/HandsPlayed"), 4);
    earlierRuns.setValue(QStringLiteral("Statistics/HandsWon"), 3);
    earlierRuns.setValue(QStringLiteral("Statistics/HandsLost"), 1);
    earlierRuns.setValue(QStringLiteral("Statistics/HandsAbandoned"), 1);
}

enum Rows { kPlayed, kWon, kLost, kDrawn, kWinRate, kTwoCard, kBusts, kAbandoned, kStreak };

using StatisticsWindow = TableFixture;

TEST_F(StatisticsWindow, HandsCountWhenTheirResultIsWrittenAndAsAbandonedWhenLeft) {
    ScriptedRandom deals(Deals({kPlayable, kPlayable, kPlayable, kTwoCardTwentyOne, kPlayable}));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    const krandel::StatisticsStore& statistics = lifecycle.Statistics();

    lifecycle.Start();
    Button(*lifecycle.Table(), "Command1")->click(); // 5 + 5: still playing
    EXPECT_EQ(statistics.Session(), krandel::HandStatistics());
    Button(*lifecycle.Table(), "Command2")->click(); // 10 against the dealer's 16
    EXPECT_EQ(statistics.Session().played, 1);
    lifecycle.NewGame();                             // the finished hand counts once only
    Button(*lifecycle.Table(), "Command3")->click(); // left unplayed
    lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuFileNew"))->trigger(); // again
    EXPECT_EQ(statistics.Session().twoCardTwentyOnes, 1) << "counted as the table loaded";
    lifecycle.NewGame();
    lifecycle.Exit(); // left unplayed

    // Lost, abandoned twice, won, abandoned: every abandoned hand a loss in the streaks.
    const krandel::HandStatistics counted{.played = 2,
                                          .won = 1,
                                          .lost = 1,
                                          .twoCardTwentyOnes = 1,
                                          .abandoned = 3,
                                          .currentStreak = -1,
                                          .longestWinningStreak = 1,
                                          .longestLosingStreak = 3};
    EXPECT_EQ(statistics.Session(), counted);
    EXPECT_EQ(statistics.AllTime(), counted);
    EXPECT_EQ(krandel::StatisticsStore().AllTime(), counted) << "as the next run reads them";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(StatisticsWindow, ShowsThisSessionBesideAllTimeAndFollowsTheHands) {
    Store("MainLeft", QStringLiteral("1500")); // the section of the window's place stays as it is
    StoreEarlierRuns();
    ScriptedRandom deals(Deals({kPlayable}));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();

    lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuFileStatistics"))->trigger();
    QPointer<krandel::frmStatistics> window = lifecycle.StatisticsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Krandel Statistics");
    // The abandoned hand counts among the hands played and lost.
    EXPECT_EQ(Row(window, kPlayed), std::make_pair(QString("0"), QString("5")));
    EXPECT_EQ(Row(window, kLost), std::make_pair(QString("0"), QString("2")));
    EXPECT_EQ(Row(window, kAbandoned), std::make_pair(QString("0"), QString("1")));
    EXPECT_EQ(Row(window, kWinRate), std::make_pair(QString("-"), QString("60%")));
    EXPECT_EQ(Row(window, kStreak), std::make_pair(QString("none"), QString("none")));

    Button(*lifecycle.Table(), "Command2")->click(); // the player's 5 loses to the dealer's 16
    EXPECT_EQ(Row(window, kPlayed), std::make_pair(QString("1"), QString("6")));
    EXPECT_EQ(Row(window, kLost), std::make_pair(QString("1"), QString("3")));
    EXPECT_EQ(Row(window, kWinRate), std::make_pair(QString("0%"), QString("50%")));
    EXPECT_EQ(Row(window, kStreak), std::make_pair(QString("1 lost"), QString("1 lost")));

    lifecycle.ShowStatistics();
    EXPECT_EQ(lifecycle.StatisticsWindow(), window) << "asking again brings the same window";
    EXPECT_EQ(Stored("MainLeft"), "1500");

    Button(*window, "cmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    lifecycle.Exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A deal asked for by its number is one whose cards the player may know: its hand is counted as
// practice only, once played or won as it was dealt, and not at all when left before its result.
TEST_F(StatisticsWindow, HandsOfDealsAskedForByNumberCountAsPracticeAlone) {
    ScriptedRandom deals(
        Deals({kPlayable, kPlayable, kTwoCardTwentyOne, kPlayable, kPlayable, kPlayable}));
    deals.PlayNext(7); // as `krandel --deal 7` starts
    krandel::Lifecycle lifecycle(state, deals, *settings);
    const krandel::StatisticsStore& statistics = lifecycle.Statistics();
    lifecycle.Start();
    lifecycle.ShowStatistics();
    const krandel::frmStatistics* window = lifecycle.StatisticsWindow();
    const auto practiceShown = [window] {
        return window->findChild<QLabel*>(QStringLiteral("session_practice"))->text();
    };
    EXPECT_EQ(practiceShown(), "0");

    Button(*lifecycle.Table(), "Command2")->click(); // played to its end
    EXPECT_EQ(statistics.PracticeHands(), 1);
    EXPECT_EQ(practiceShown(), "1");
    lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuFileReplay"))->trigger();
    lifecycle.PlayDeal(2147483647); // the replay left unplayed; this one is a two-card 21
    EXPECT_EQ(statistics.PracticeHands(), 2);
    EXPECT_EQ(statistics.Session(), krandel::HandStatistics());

    lifecycle.NewGame(); // the practice hand was counted as it was dealt: this one counts again
    Button(*lifecycle.Table(), "Command2")->click();
    lifecycle.NewGame();
    EXPECT_EQ(practiceShown(), "2");
    lifecycle.Exit(); // left unplayed
    EXPECT_EQ(statistics.PracticeHands(), 2);
    const krandel::HandStatistics counted{
        .played = 1, .lost = 1, .abandoned = 1, .currentStreak = -2, .longestLosingStreak = 2};
    EXPECT_EQ(statistics.Session(), counted);
    EXPECT_EQ(statistics.AllTime(), counted);
    EXPECT_EQ(krandel::StatisticsStore().AllTime(), counted) << "as the next run reads them";
}

// The names a screen reader finds for the window's texts, walking its accessible tree.
QStringList TextsInTheTree(QAccessibleInterface* node) {
    QStringList texts;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name);
        }
        texts << TextsInTheTree(child);
    }
    return texts;
}

TEST_F(StatisticsWindow, EveryFigureReachesAScreenReaderWithItsColumnAndRow) {
    StoreEarlierRuns();
    ScriptedRandom deals(Deals({kPlayable}));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    lifecycle.ShowStatistics();
    QAccessibleInterface* window =
        QAccessible::queryAccessibleInterface(lifecycle.StatisticsWindow());
    QStringList texts = TextsInTheTree(window);
    for (const char* figure :
         {"This session, Hands played: 0", "All time, Hands played: 5", "All time, Win rate: 60%",
          "This session, Win rate: -", "All time, Abandoned, counted as lost: 1",
          "All time, Lost: 2", "All time, Won: 3",
          "This session, Practice hands (not counted): 0"}) {
        EXPECT_TRUE(texts.contains(QLatin1String(figure))) << figure;
    }

    Button(*lifecycle.Table(), "Command2")->click(); // lost
    texts = TextsInTheTree(window);
    for (const char* figure : {"This session, Hands played: 1", "This session, Win rate: 0%",
                               "All time, Current streak: 1 lost"}) {
        EXPECT_TRUE(texts.contains(QLatin1String(figure))) << figure;
    }
    lifecycle.Exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the question the Reset button asks as soon as it is open.
void AnswerResetWith(QMessageBox::StandardButton answer, QString* question) {
    QTimer::singleShot(0, [answer, question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "Reset did not ask";
        *question = box->text();
        box->button(answer)->click();
    });
}

TEST_F(StatisticsWindow, ResetClearsAllTimeOnlyWhenTheAnswerIsYes) {
    ScriptedRandom deals(Deals({kTwoCardTwentyOne}));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    lifecycle.ShowStatistics();
    krandel::frmStatistics* window = lifecycle.StatisticsWindow();
    QString question;

    AnswerResetWith(QMessageBox::No, &question);
    Button(*window, "cmdReset")->click();
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(Row(window, kWon), std::make_pair(QString("1"), QString("1")));

    AnswerResetWith(QMessageBox::Yes, &question);
    Button(*window, "cmdReset")->click();
    EXPECT_EQ(Row(window, kWon), std::make_pair(QString("1"), QString("0")));
    EXPECT_EQ(Row(window, kTwoCard), std::make_pair(QString("1"), QString("0")));
    lifecycle.Statistics().FinishWriting();
    EXPECT_EQ(krandel::StatisticsStore().AllTime(), krandel::HandStatistics());

    lifecycle.Exit();
    EXPECT_EQ(lifecycle.StatisticsWindow(), nullptr) << "Exit takes the window along";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The current streak as the window writes it: stored winning when positive, losing when negative,
// with just enough hands behind it.
QString StreakShown(int streak) {
    {
        const bool won = streak > 0;
        const int length = std::abs(streak);
        QSettings stored(QStringLiteral("Krandel"), QStringLiteral("Krandel"));
        stored.remove(QStringLiteral("Statistics"));
        stored.setValue(QStringLiteral("Statistics/HandsPlayed"), length);
        stored.setValue(QStringLiteral("Statistics/HandsWon"), won ? length : 0);
        stored.setValue(QStringLiteral("Statistics/HandsLost"), won ? 0 : length);
        stored.setValue(QStringLiteral("Statistics/LongestWinningStreak"), won ? length : 0);
        stored.setValue(QStringLiteral("Statistics/LongestLosingStreak"), won ? 0 : length);
        stored.setValue(QStringLiteral("Statistics/CurrentStreak"), streak);
    }
    // Written behind the store's back, as another copy of the game would: taken in as the
    // Statistics command takes it in.
    krandel::StatisticsStore statistics;
    statistics.ReadAllTime();
    statistics.FinishWriting();
    const std::unique_ptr<krandel::frmStatistics> window(new krandel::frmStatistics(statistics));
    return Row(window.get(), kStreak).second;
}

// A count's word takes the form its number asks for, never a "(s)". Polish and Russian have three
// forms, chosen by the last digits: 1 and 21 part ways in Polish, 22 takes the form of 2 and 25
// that of 5 in both.
TEST_F(StatisticsWindow, StreaksTakeThePluralFormOfTheirNumber) {
    const struct {
        const char* language;
        int length;
        const char* won;
        const char* lost;
    } cases[] = {
        {"en", 1, "1 won", "1 lost"},
        {"en", 2, "2 won", "2 lost"},
        {"fr", 1, "1 victoire", "1 défaite"},
        {"fr", 2, "2 victoires", "2 défaites"},
        {"es", 1, "1 ganada", "1 perdida"},
        {"es", 2, "2 ganadas", "2 perdidas"},
        {"pl", 1, "1 wygrana", "1 przegrana"},
        {"pl", 2, "2 wygrane", "2 przegrane"},
        {"pl", 5, "5 wygranych", "5 przegranych"},
        {"pl", 21, "21 wygranych", "21 przegranych"},
        {"pl", 22, "22 wygrane", "22 przegrane"},
        {"pl", 25, "25 wygranych", "25 przegranych"},
        {"ru", 1, "1 победа", "1 поражение"},
        {"ru", 2, "2 победы", "2 поражения"},
        {"ru", 5, "5 побед", "5 поражений"},
        {"ru", 21, "21 победа", "21 поражение"},
        {"ru", 22, "22 победы", "22 поражения"},
        {"ru", 25, "25 побед", "25 поражений"},
    };
    for (const auto& [language, length, won, lost] : cases) {
        const krandel::Translation translation(QString::fromLatin1(language));
        EXPECT_EQ(StreakShown(length), QString::fromUtf8(won)) << language;
        EXPECT_EQ(StreakShown(-length), QString::fromUtf8(lost)) << language;
    }
    // Every language writes the number itself, in words of its own.
    for (const QString& language : krandel::ShippedLanguages()) {
        const krandel::Translation translation(language);
        for (const int streak : {1, 2, 5, 21, 22, 25, -1, -2, -5, -21, -22, -25}) {
            const QString text = StreakShown(streak);
            EXPECT_TRUE(text.contains(QString::number(std::abs(streak))) &&
                        !text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char('%')))
                << language.toStdString() << " " << streak << ": " << text.toStdString();
        }
    }
}

} // namespace
