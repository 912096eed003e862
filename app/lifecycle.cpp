#include "lifecycle.h"

#include "frm_deal_number.h"
#include "hand_outcome.h"
#include "placement.h"

#include <QApplication>
#include <QMargins>
#include <chrono>
#include <optional>

namespace krandel {

namespace {

// A window manager that answers at all does so within milliseconds; one that has not by then is
// not waited for, and the first table is sized again once it is framed.
constexpr std::chrono::milliseconds kFrameExtentsPatience{40};

// The windows beside the table are owned by nobody and modal to nothing; asking again for one
// that is open brings it forward.
void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Lifecycle::Lifecycle(GameState& state, NumberedDeals& random, SettingsStore& settings)
    : state_(state), random_(random), settings_(settings) {}

void Lifecycle::Start() {
    // Asked before the first table is built and answered while it is, so that the table is sized
    // for its frame before it is first mapped. The tables after it know the frame from the one
    // before them.
    frameExtents_.emplace();
    ShowTable();
}

void Lifecycle::ShowTable() {
    handCounted_ = false;
    table_ = new frmMain(state_, random_, settings_, appearance_);
    practice_ = random_.CurrentWasAsked();
    connect(table_, &frmMain::NewGameRequested, this, &Lifecycle::NewGame);
    connect(table_, &frmMain::ReplayRequested, this, &Lifecycle::ReplayDeal);
    connect(table_, &frmMain::DealNumberRequested, this, &Lifecycle::AskForDealNumber);
    connect(table_, &frmMain::ExitRequested, this, &Lifecycle::Exit);
    connect(table_, &frmMain::AboutRequested, this, &Lifecycle::ShowAbout);
    connect(table_, &frmMain::StatisticsRequested, this, &Lifecycle::ShowStatistics);
    connect(table_, &frmMain::RulesRequested, this, &Lifecycle::ShowRules);
    connect(table_, &frmMain::Played, this, &Lifecycle::CountHandIfOver);
    connect(table_, &frmMain::Unloaded, this, &Lifecycle::LeaveHand);
    connect(table_, &frmMain::Unloaded, this, &Lifecycle::CloseWindowsBesideTable);
    // A two-card 21 is written while the window loads, before anything could be connected.
    CountHandIfOver();
    if (frameExtents_) {
        if (const std::optional<QMargins> decoration =
                frameExtents_->Answer(kFrameExtentsPatience)) {
            LearnDecoration(*decoration);
            table_->FitRestoredFrame();
        }
        frameExtents_.reset();
    }
    table_->show();
}

void Lifecycle::CountHandIfOver() {
    if (handCounted_) {
        return;
    }
    if (const std::optional<Ending> ending = HandEnding(state_)) {
        handCounted_ = true;
        if (practice_) {
            statistics_.CountPractice();
        } else {
            statistics_.CountHand(*ending);
        }
    }
}

// A practice hand left before its result counts nowhere: leaving it loses nothing, and a deal
// only looked at, a replay dealt twice say, was not played.
void Lifecycle::LeaveHand() {
    if (!handCounted_ && !practice_) {
        statistics_.CountAbandoned();
    }
    handCounted_ = true;
}

// The windows beside the table close before it, so that the table is the last to close: then the
// program ends, unless the About box is open.
void Lifecycle::CloseWindowsBesideTable() {
    if (statisticsWindow_) {
        statisticsWindow_->close();
    }
    if (rules_) {
        rules_->close();
    }
}

void Lifecycle::NewGame() {
    // The next table takes over the windows beside this one.
    disconnect(table_, &frmMain::Unloaded, this, &Lifecycle::CloseWindowsBesideTable);
    // Closing the only window asks Qt to quit, but only by a posted event that showing the new
    // window withdraws, so the moment without a table does not end the program.
    table_->close();
    ResetGame(state_);
    ShowTable();
}

void Lifecycle::ReplayDeal() {
    PlayDeal(random_.Current());
}

void Lifecycle::AskForDealNumber() {
    // Modal to its table, and closed with it: a number given for a table that has gone would deal
    // over the one that followed it.
    auto* dialog = new frmDealNumber(random_.Current(), table_);
    connect(dialog, &frmDealNumber::Chosen, this, &Lifecycle::PlayDeal);
    dialog->open();
}

void Lifecycle::PlayDeal(DealNumber number) {
    random_.PlayNext(number);
    NewGame();
}

void Lifecycle::Exit() {
    if (table_) {
        table_->close();
    }
    // The hand just left is on the disk before the program goes on to end.
    statistics_.FinishWriting();
    // Deleted rather than closed: the other windows go with the program without a say in it.
    delete about_;
    delete statisticsWindow_;
    delete rules_;
    QApplication::quit();
}

void Lifecycle::ShowAbout() {
    if (!about_) {
        about_ = new frmAbout();
    }
    BringForward(about_);
}

void Lifecycle::ShowStatistics() {
    if (!statisticsWindow_) {
        // Other copies of the game may have counted hands since this one last wrote.
        statistics_.ReadAllTime();
        statisticsWindow_ = new frmStatistics(statistics_);
    }
    BringForward(statisticsWindow_);
}

void Lifecycle::ShowRules() {
    if (!rules_) {
        rules_ = new frmRules();
    }
    BringForward(rules_);
}

} // namespace krandel
