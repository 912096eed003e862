#pragma once

#include <cstdint>

namespace krandel {

// SplitMix64, defined to the bit: a deal number is only worth sharing if every machine and every
// later version turns it into the same values.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t state) : state_(state) {}

    std::uint64_t NextBits();

private:
    std::uint64_t state_;
};

} // namespace krandel
