#pragma once

#include "appearance.h"
#include "frame_extents.h"
#include "frm_about.h"
#include "frm_main.h"
#include "frm_rules.h"
#include "frm_statistics.h"
#include "game_state.h"
#include "numbered_deals.h"
#include "settings_store.h"
#include "statistics_store.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace krandel {

// Starts and ends the program and carries out the window-level commands: a new game replaces the
// table window, Exit closes everything, About, Statistics and How to Play each show their one
// window. The Statistics and How to Play windows belong to the table and close with it, however it
// is closed; only the About box stands on its own and keeps the program running. The game state
// and the statistics live here, outside any window, for the whole run; a hand is counted once its
// result is written, or as abandoned when its table closes before that.
// A deal asked for by its number, replayed or chosen, is practice: its hand is counted only as
// that, since a player who has seen its cards knows how to win it.
class Lifecycle : public QObject {
public:
    Lifecycle(GameState& state, NumberedDeals& random, SettingsStore& settings);

    void Start();
    void NewGame();
    // A new game with the cards of the one on the table.
    void ReplayDeal();
    // Asks the player for a deal number and plays it, on a new table, once given.
    void AskForDealNumber();
    void PlayDeal(DealNumber number);
    void Exit();
    void ShowAbout();
    void ShowStatistics();
    void ShowRules();

    frmMain* Table() const { return table_; }
    frmAbout* About() const { return about_; }
    frmStatistics* StatisticsWindow() const { return statisticsWindow_; }
    frmRules* Rules() const { return rules_; }
    StatisticsStore& Statistics() { return statistics_; }

private:
    void ShowTable();
    void CountHandIfOver();
    void LeaveHand();
    void CloseWindowsBesideTable();

    GameState& state_;
    NumberedDeals& random_;
    SettingsStore& settings_;
    Appearance appearance_;
    QPointer<frmMain> table_;
    std::optional<FrameExtentsRequest> frameExtents_;
    StatisticsStore statistics_;
    bool handCounted_ = false;
    bool practice_ = false;
    QPointer<frmAbout> about_;
    QPointer<frmStatistics> statisticsWindow_;
    QPointer<frmRules> rules_;
};

} // namespace krandel
