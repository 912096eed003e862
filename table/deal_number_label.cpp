#include "deal_number_label.h"

namespace krandel {

DealNumberLabel::DealNumberLabel(QWidget* parent) : StatusText(parent) {
    setObjectName(QStringLiteral("DealNumber"));
}

void DealNumberLabel::Show(DealNumber number, bool practice) {
    SetText(TextFor(number, practice));
}

QString DealNumberLabel::TextFor(DealNumber number, bool practice) {
    const QString digits = QString::number(number);
    if (practice) {
        //: In the status bar: a deal replayed or chosen by its number, which the statistics leave
        //: out
        return tr("Practice deal %1").arg(digits);
    }
    //: In the status bar: the number that plays this deal again
    return tr("Deal %1").arg(digits);
}

} // namespace krandel
