#pragma once

#include "random_source.h"

#include <cstdint>
#include <random>

// Deals from a fixed seed instead of the clock, so that a failing game can be played again.
class SeededRandom : public krandel::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void SeedFromClock() override {}
    double Next() override { return krandel::UnitInterval(engine_()); }

private:
    std::mt19937_64 engine_;
};
