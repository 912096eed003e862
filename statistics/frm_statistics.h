#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace krandel {

class StatisticsStore;

// How the player has done, this run beside all time. It follows the store as hands end and
// deletes itself when closed; Reset asks before it clears all time.
class frmStatistics : public QDialog {
    Q_OBJECT

public:
    explicit frmStatistics(StatisticsStore& statistics);

private:
    void ShowCounts();
    void cmdReset_Click();

    static constexpr int kRowCount = 11;

    StatisticsStore& statistics_;
    std::array<QLabel*, kRowCount> session_{};
    std::array<QLabel*, kRowCount> allTime_{};
    QLabel* practice_ = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace krandel
