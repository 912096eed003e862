#include "sys_info_unavailable.h"

#include <QMessageBox>

namespace krandel {

void ShowSysInfoUnavailable(QWidget* over) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Krandel"),
                    QStringLiteral("System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace krandel
