#pragma once

#include "table_surface.h"

#include <vector>

// A table that shows nothing, for tests that play many hands through the rules alone.
class NullSurface final : public krandel::TableSurface {
public:
    void SetSlotVisible(int, bool) override {}
    void SetSlotFace(int, int, int) override {}
    void SetCoverVisible(bool) override {}
    void SetCoverBack() override {}
    void WriteLine(const std::vector<krandel::LineItem>&) override {}
    void DisablePlayButtons() override {}
};
