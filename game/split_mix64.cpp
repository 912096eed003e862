#include "split_mix64.h"

namespace krandel {

// Unsigned arithmetic wraps modulo 2^64, which is what the definition asks for.
std::uint64_t SplitMix64::NextBits() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

} // namespace krandel
