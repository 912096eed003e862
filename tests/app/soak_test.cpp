#include "find_button.h"
#include "guarded_event_loop.h"
#include "lifecycle.h"
#include "seeded_random.h"
#include "table_fixture.h"
#include "written_lines.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

using Soak = TableFixture;

// One run of the program through a thousand New Games, each hand played with Hit Me and Stay
// pressed at random. Every game must start fresh and end with its buttons off, and every window
// must be gone by the end; under the sanitizers the run must also leak nothing.
TEST_F(Soak, AThousandNewGamesWithRandomPlay) {
    constexpr int kGames = 1000;
    constexpr int kMostPressesInAGame = 100;
    SeededRandom deals(20240521);
    std::mt19937 presses(7);
    krandel::Lifecycle lifecycle(state, deals, *settings);
    std::vector<QPointer<krandel::frmMain>> windows;
    // A game takes well under a second, even under the sanitizers on a busy machine.
    GuardedEventLoop loop(std::chrono::seconds(10));

    const auto playHand = [&] {
        krandel::frmMain* table = lifecycle.Table();
        ASSERT_NE(table, nullptr);
        windows.emplace_back(table);
        const auto game = windows.size();
        QPushButton* hitMe = Button(*table, "Command1");
        QPushButton* stay = Button(*table, "Command2");
        const krandel::WrittenLines* lines = table->findChild<krandel::WrittenLines*>();
        // Only a two-card 21 is decided in the deal, and it says so at once.
        ASSERT_EQ(hitMe->isEnabled(), stay->isEnabled()) << "game " << game;
        ASSERT_EQ(lines->Lines().isEmpty(), stay->isEnabled()) << "game " << game;

        for (int press = 0; press < kMostPressesInAGame && stay->isEnabled(); ++press) {
            QTest::mouseClick(presses() % 2 == 0 ? hitMe : stay, Qt::LeftButton);
        }
        ASSERT_FALSE(stay->isEnabled()) << "game " << game << " never ended";
        ASSERT_FALSE(hitMe->isEnabled()) << "game " << game;
        ASSERT_FALSE(lines->Lines().isEmpty()) << "game " << game;
    };
    std::function<void()> playOneGame = [&] {
        loop.Restart();
        playHand();
        if (HasFailure() || windows.size() == kGames) {
            lifecycle.Exit();
            return;
        }
        QTest::mouseClick(Button(*lifecycle.Table(), "Command3"), Qt::LeftButton);
        // Back through the event loop, where the closed window is deleted, as between two
        // presses of a real player.
        QTimer::singleShot(0, playOneGame);
    };

    lifecycle.Start();
    QTimer::singleShot(0, playOneGame);
    EXPECT_EQ(loop.Run(), 0) << "nullopt: the run stood still after game " << windows.size();

    ASSERT_EQ(windows.size(), kGames);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto survivors = std::count_if(windows.begin(), windows.end(),
                                         [](const auto& window) { return !window.isNull(); });
    EXPECT_EQ(survivors, 0) << "windows outlived their games";
}
