#pragma once

#include "game_state.h"
#include "table_surface.h"

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QPushButton;

namespace krandel {

class Announcement;
class CardWidget;
class HandGroup;
class NumberedDeals;
class SettingsStore;
class TableStatusBar;
class WrittenLines;

// The card table. Its load (the constructor) restores the stored placement and deals; its
// unload (closing it) stores the placement. Window-level commands go out as signals, since
// a new game replaces the whole window.
class frmMain : public QMainWindow, public TableSurface {
    Q_OBJECT

public:
    frmMain(GameState& state, NumberedDeals& random, SettingsStore& settings);

    // Sizes the window once more for the frame it was loaded with, as the decoration learnt
    // since asks (LearnDecoration); before it is first shown.
    void FitRestoredFrame();

    void SetSlotVisible(int slot, bool visible) override;
    void SetSlotFace(int slot, int rank, int suit) override;
    void SetCoverVisible(bool visible) override;
    void SetCoverBack() override;
    void WriteLine(const std::vector<LineItem>& items) override;
    void DisablePlayButtons() override;

signals:
    void NewGameRequested();
    void ReplayRequested();
    void DealNumberRequested();
    void ExitRequested();
    void AboutRequested();
    void StatisticsRequested();
    void RulesRequested();
    // After every Hit Me and Stay, which may have ended the hand.
    void Played();
    // The window is closing, whatever closes it.
    void Unloaded();

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTable();
    void BuildMenus();
    void Play(const std::function<void()>& move);
    void Announce(qsizetype firstNewLine);
    void FocusFirstEnabledButton();
    void FitFrameOnceDecorated();

    GameState& state_;
    const NumberedDeals& deals_;
    SettingsStore& settings_;
    QRect restoredFrame_;
    bool frameFitted_ = false;

    WrittenLines* lines_ = nullptr;
    std::array<CardWidget*, kSlotCount> Card1{};
    CardWidget* Image1 = nullptr;
    HandGroup* playerHand_ = nullptr;
    HandGroup* dealerHand_ = nullptr;
    Announcement* announcement_ = nullptr;
    std::vector<int> turnedUp_; // slots shown by the move being played
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    TableStatusBar* statusBar_ = nullptr;
};

} // namespace krandel
