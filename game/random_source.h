#pragma once

#include <cstdint>

namespace krandel {

// Where the deal's randomness comes from, so that tests can script a deal.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void SeedFromClock() = 0;
    // A fresh value r with 0 <= r < 1.
    virtual double Next() = 0;
};

// Maps 64 random bits to [0, 1) using the top 53, which a double holds exactly, so the
// result can never round up to 1.
double UnitInterval(std::uint64_t bits);

} // namespace krandel
