#pragma once

#include "numbered_deals.h"
#include "random_source.h"

#include <cstdint>
#include <random>

// Deals from a fixed seed instead of the clock, so that a failing game can be played again. Its
// deals are numbered as the program's are, but their cards come from the seed.
class SeededRandom : public krandel::NumberedDeals {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double Next() override { return krandel::UnitInterval(engine_()); }

private:
    std::mt19937_64 engine_;
};
