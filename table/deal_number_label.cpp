#include "deal_number_label.h"

namespace krandel {

DealNumberLabel::DealNumberLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblDealNumber"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void DealNumberLabel::Show(DealNumber number, bool practice) {
    const QString digits = QString::number(number);
    if (practice) {
        //: On the table: a deal replayed or chosen by its number, which the statistics leave out
        setText(tr("Practice deal %1").arg(digits));
    } else {
        //: On the table: the number that plays this deal again
        setText(tr("Deal %1").arg(digits));
    }
}

} // namespace krandel
