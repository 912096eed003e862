#include "table/lifecycle.h"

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
    settings_.Flush();
    QApplication::quit();
}

} // namespace krandel
