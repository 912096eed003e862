#pragma once

#include "frm_about.h"
#include "frm_main.h"
#include "game_state.h"
#include "random_source.h"
#include "settings_store.h"

#include <QObject>
#include <QPointer>

namespace krandel {

// Starts and ends the program and carries out the window-level commands: a new game replaces the
// table window, Exit closes everything, About shows the one About box. The game state lives here,
// outside any window, for the whole run.
class Lifecycle : public QObject {
public:
    Lifecycle(GameState& state, RandomSource& random, SettingsStore& settings);

    void Start();
    void NewGame();
    void Exit();
    void ShowAbout();

    frmMain* Table() const { return table_; }
    frmAbout* About() const { return about_; }

private:
    void ShowTable();

    GameState& state_;
    RandomSource& random_;
    SettingsStore& settings_;
    QPointer<frmMain> table_;
    QPointer<frmAbout> about_;
};

} // namespace krandel
