#include "random_source.h"

#include <chrono>

namespace krandel {

double UnitInterval(std::uint64_t bits) {
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(bits >> 11) * kTwoToMinus53;
}

void ClockSeededRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
}

double ClockSeededRandom::Next() {
    return UnitInterval(engine_());
}

} // namespace krandel
