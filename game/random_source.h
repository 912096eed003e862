#pragma once

#include <cstdint>
#include <random>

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

class ClockSeededRandom final : public RandomSource {
public:
    void SeedFromClock() override;
    double Next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace krandel
