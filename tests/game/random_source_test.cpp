#include "random_source.h"

#include <gtest/gtest.h>
#include <limits>

TEST(RandomSource, UnitIntervalCoversZeroButNeverReachesOne) {
    EXPECT_EQ(krandel::UnitInterval(0), 0.0);
    EXPECT_LT(krandel::UnitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0);
    EXPECT_EQ(krandel::UnitInterval(std::uint64_t{1} << 63), 0.5);
}

TEST(RandomSource, ClockSeededValuesStayInRange) {
    krandel::ClockSeededRandom random;
    random.SeedFromClock();
    for (int i = 0; i < 10000; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
