/*
 * Builds an OK-only message box without an icon over the given window, and runs it until the user
 * closes it.
 */
#include "sys_info_unavailable.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krandel {

void ShowSysInfoUnavailable(QWidget* over) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Krandel"),
                    QCoreApplication::translate("SysInfoUnavailable",
                                                "System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    // exec returns only once the box is closed, and the box lives on the stack until then.
    box.exec();
}

} // namespace krandel
