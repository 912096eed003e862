/*
 * Keeps the top 53 bits and scales them by 2^-53; all-ones bits give 1 - 2^-53.
 */
#include "random_source.h"

namespace krandel {

double UnitInterval(std::uint64_t bits) {
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(bits >> 11) * kTwoToMinus53;
}

} // namespace krandel
