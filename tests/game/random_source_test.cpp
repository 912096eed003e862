#include "numbered_deals.h"
#include "random_source.h"
#include "split_mix64.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(RandomSource, UnitIntervalCoversZeroButNeverReachesOne) {
    EXPECT_EQ(krandel::UnitInterval(0), 0.0);
    EXPECT_EQ(krandel::UnitInterval(std::numeric_limits<std::uint64_t>::max()),
              1.0 - std::ldexp(1.0, -53));
    EXPECT_EQ(krandel::UnitInterval(std::uint64_t{1} << 63), 0.5);
    EXPECT_EQ(krandel::UnitInterval(std::uint64_t{1} << 11), std::ldexp(1.0, -53))
        << "the lowest of the 53 bits kept";
}

// The first outputs of SplitMix64 from state 0, as its authors publish them.
TEST(RandomSource, SplitMix64GivesThePublishedValues) {
    krandel::SplitMix64 generator(0);
    EXPECT_EQ(generator.NextBits(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(generator.NextBits(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(generator.NextBits(), 0x06C45D188009454Fu);
}

// The values of a million cards' worth of numbered deals: every one a multiple of 2^-53 in
// [0, 1), each of the 53 bits set about half the time, and both ends of the interval reached.
TEST(RandomSource, NumberedDealValuesCarry53RandomBits) {
    constexpr long kDeals = 65536;
    constexpr long kValues = kDeals * 16;
    std::array<long, 53> bitSet{};
    double lowest = 1.0;
    double highest = 0.0;
    krandel::NumberedDeals deals;
    for (long number = 1; number <= kDeals; ++number) {
        deals.PlayNext(static_cast<krandel::DealNumber>(number));
        deals.SeedFromClock();
        for (int value = 0; value < 16; ++value) {
            const double r = deals.Next();
            ASSERT_GE(r, 0.0);
            ASSERT_LT(r, 1.0);
            const double scaled = std::ldexp(r, 53);
            ASSERT_EQ(scaled, std::floor(scaled)) << r << " has bits below 2^-53";
            const auto bits = static_cast<std::uint64_t>(scaled);
            for (int bit = 0; bit < 53; ++bit) {
                bitSet[bit] += (bits >> bit) & 1;
            }
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
    }
    const double standardError = std::sqrt(kValues * 0.25);
    for (int bit = 0; bit < 53; ++bit) {
        EXPECT_NEAR(bitSet[bit], kValues / 2.0, 5 * standardError) << "bit " << bit;
    }
    EXPECT_LT(lowest, 1e-5);
    EXPECT_GT(highest, 1.0 - 1e-5);
}
