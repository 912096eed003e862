#include "lifecycle.h"

#include <QApplication>

namespace krandel {

Lifecycle::Lifecycle(GameState& state, RandomSource& random, SettingsStore& settings)
    : state_(state), random_(random), settings_(settings) {}

void Lifecycle::Start() {
    ShowTable();
}

void Lifecycle::ShowTable() {
    table_ = new frmMain(state_, random_, settings_);
    connect(table_, &frmMain::NewGameRequested, this, &Lifecycle::NewGame);
    connect(table_, &frmMain::ExitRequested, this, &Lifecycle::Exit);
    connect(table_, &frmMain::AboutRequested, this, &Lifecycle::ShowAbout);
    table_->show();
}

void Lifecycle::NewGame() {
    // Closing the only window asks Qt to quit, but only by a posted event that showing the new
    // window withdraws, so the moment without a table does not end the program.
    table_->close();
    ResetGame(state_);
    ShowTable();
}

void Lifecycle::Exit() {
    if (table_) {
        table_->close();
    }
    // Deleted rather than closed: the About box goes with the program without a say in it.
    delete about_;
    QApplication::quit();
}

// The About box stands beside the table, owned by nobody and modal to nothing; asking again
// brings the open one forward.
void Lifecycle::ShowAbout() {
    if (!about_) {
        about_ = new frmAbout();
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace krandel
