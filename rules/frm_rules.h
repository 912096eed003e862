#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace krandel {

// How to play, in plain words: the deal, the moves, the dealer's play, the house rules, what each
// result line means, the keys, where the settings are kept and the version. It deletes itself
// when closed.
class frmRules : public QDialog {
    Q_OBJECT

public:
    frmRules();

private:
    QTextBrowser* txtRules = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace krandel
