#pragma once

#include "start_sys_info.h"

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace krandel {

// The About box: what the program is, its house rules, and a way to the system information tool.
// It is never owned by another window and deletes itself when closed.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Tells the user the tool could not be started; the box passes itself.
    using UnavailableNotice = std::function<void(QWidget* about)>;

    // With the platform's registry, file lookup and launcher, and the program's message box.
    frmAbout();
    frmAbout(SysInfoEnvironment environment, UnavailableNotice notice);

private:
    void PlaceControls();
    void PaintForTheWindow();
    void cmdSysInfo_Click();

    SysInfoEnvironment environment_;
    UnavailableNotice notice_;

    QLabel* picIcon = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<QFrame*, 2> Line1{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* lblDisclaimer = nullptr;
};

} // namespace krandel
