#pragma once

#include "deal_number.h"
#include "status_text.h"

namespace krandel {

// The number of the deal on the table, at the status bar's right end where card games keep the
// game's number: written out plain, without separators, as the Play Deal Number dialog and --deal
// take it. A deal asked for by number is marked as practice. The opening deal's spoken news tells
// the number, so the bar never does.
class DealNumberLabel : public StatusText {
    Q_OBJECT

public:
    explicit DealNumberLabel(QWidget* parent = nullptr);

    void Show(DealNumber number, bool practice);
    // What Show shows.
    static QString TextFor(DealNumber number, bool practice);
};

} // namespace krandel
