#pragma once

#include "game_state.h"
#include "table_surface.h"
#include "table_zoom.h"

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QPushButton;

namespace krandel {

class Announcement;
class Appearance;
class CardWidget;
class HandGroup;
class NumberedDeals;
class OddsPanel;
class SettingsStore;
class TableStatusBar;
class TablePictures;
class WrittenLines;

// The card table. Its load (the constructor) restores the stored placement and deals; its
// unload (closing it) stores the placement. Window-level commands go out as signals, since
// a new game replaces the whole window. The View menu changes the table in place: its deck and
// its zoom, which the appearance keeps for the tables after it.
class frmMain : public QMainWindow, public TableSurface {
    Q_OBJECT

public:
    frmMain(GameState& state, NumberedDeals& random, SettingsStore& settings,
            Appearance& appearance);
    ~frmMain() override;

    // Sizes the window once more for the frame it was loaded with, as the decoration learnt
    // since asks (LearnDecoration); before it is first shown.
    void FitRestoredFrame();

    void SetSlotVisible(int slot, bool visible) override;
    void SetSlotFace(int slot, int rank, int suit) override;
    void SetCoverVisible(bool visible) override;
    void SetCoverBack() override;
    void WriteLine(const std::vector<LineItem>& items) override;
    void DisablePlayButtons() override;

    // Draws the table at this zoom, the window growing or shrinking with it, and keeps it.
    void Zoom(TableZoom zoom);
    // Opens the Cards dialog, whose choice the table shows at once.
    void ChooseCards();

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
    void BuildViewMenu();
    void Arrange();
    void PlaceTable();
    void ScaleFonts();
    void ShowPictures();
    void FitWindowToZoom(TableZoom before, QSize area, int barGrowth);
    void Play(const std::function<void()>& move);
    void Announce(qsizetype firstNewLine);
    void FocusFirstEnabledButton();
    void ShowHint();
    void ShowOddsWhilePlaying(bool show);
    void KeepOddsUpToDate();
    void FitFrameOnceDecorated();

    GameState& state_;
    const NumberedDeals& deals_;
    SettingsStore& settings_;
    Appearance& appearance_;
    TableZoom zoom_;
    std::unique_ptr<TablePictures> pictures_;
    QSizeF unzoomedArea_; // the table's area at actual size, once zoomed
    QSize zoomedArea_;    // the area the last zoom asked for
    QRect restoredFrame_;
    bool frameFitted_ = false;

    WrittenLines* lines_ = nullptr;
    std::array<CardWidget*, kSlotCount> Card1{};
    CardWidget* Image1 = nullptr;
    HandGroup* playerHand_ = nullptr;
    HandGroup* dealerHand_ = nullptr;
    Announcement* announcement_ = nullptr;
    OddsPanel* odds_ = nullptr;
    std::vector<int> turnedUp_; // slots shown by the move being played
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    TableStatusBar* statusBar_ = nullptr;
    QAction* mnuHelpHint = nullptr;
    QAction* mnuHelpShowOdds = nullptr;
    QAction* mnuViewZoomIn = nullptr;
    QAction* mnuViewZoomOut = nullptr;
    QAction* mnuViewActualSize = nullptr;
};

} // namespace krandel
