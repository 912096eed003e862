#pragma once

#include "deal_number.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace krandel {

// Takes the number of the deal to play, from a friend or from an earlier game. It opens with the
// number of the deal on the table, to play again or to type over, and refuses anything that is
// not a deal number in words before Play can be pressed. Modal to the table, and deleted when
// closed.
class frmDealNumber : public QDialog {
    Q_OBJECT

public:
    frmDealNumber(DealNumber onTheTable, QWidget* table);

signals:
    // Play was pressed on a deal number.
    void Chosen(DealNumber number);

private:
    void txtNumber_Change();
    void cmdPlay_Click();

    QLineEdit* txtNumber = nullptr;
    QLabel* lblRefusal = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace krandel
