#pragma once

#include "deal_number.h"

#include <QLabel>

namespace krandel {

// The number of the deal on the table, which plays the same cards again anywhere: written out
// plain, without separators, as the Play Deal Number dialog and --deal take it, and selectable so
// that it can be copied and passed on. A deal asked for by number is marked as practice.
class DealNumberLabel : public QLabel {
    Q_OBJECT

public:
    explicit DealNumberLabel(QWidget* parent = nullptr);

    void Show(DealNumber number, bool practice);
};

} // namespace krandel
