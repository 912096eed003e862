/*
 * Checks the two ways a deal number comes to exist. ParseDealNumber turns text into a number or
 * one of three faults: Empty, OutOfRange or NotAWholeNumber. DealNumberFromBits turns 64 random
 * bits into a number, or into nothing. The cases pin down the bounds, leading zeros, digits that
 * would wrap a fixed-width integer, every kind of character that is not a digit, and a Nul inside
 * the text.
 */
#include "deal_number.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using krandel::DealNumberFault;
using krandel::ParsedDealNumber;

TEST(DealNumber, OnlyAWholeDecimalNumberFromOneTo2147483647IsTaken) {
    struct Case {
        std::string_view text;
        ParsedDealNumber parsed;
    };
    // The Nul string is built with an explicit length because a string_view made from a literal
    // would stop at the Nul.
    const std::string withNul{'4', '\0', '2'};
    // Leading zeros are allowed at any length, but zeros alone are out of range rather than empty.
    // Digits followed by a letter count as not a number even when the digits alone would overflow.
    const Case cases[] = {
        {"1", 1},
        {"42", 42},
        {"2147483647", 2147483647},
        {"007", 7},
        {"0000000000000000000002147483647", 2147483647},
        {"", DealNumberFault::Empty},
        {"0", DealNumberFault::OutOfRange},
        {"000", DealNumberFault::OutOfRange},
        {"2147483648", DealNumberFault::OutOfRange},
        {"4294967297", DealNumberFault::OutOfRange},           // wraps to 1 in 32 bits
        {"18446744073709551617", DealNumberFault::OutOfRange}, // wraps to 1 in 64 bits
        {"99999999999999999999999999999999", DealNumberFault::OutOfRange},
        {"+5", DealNumberFault::NotAWholeNumber},
        {"-5", DealNumberFault::NotAWholeNumber},
        {"-0", DealNumberFault::NotAWholeNumber},
        {" 5", DealNumberFault::NotAWholeNumber},
        {"5 ", DealNumberFault::NotAWholeNumber},
        {"5\n", DealNumberFault::NotAWholeNumber},
        {" ", DealNumberFault::NotAWholeNumber},
        {"1 000", DealNumberFault::NotAWholeNumber},
        {"1,000", DealNumberFault::NotAWholeNumber},
        {"5.0", DealNumberFault::NotAWholeNumber},
        {"1e3", DealNumberFault::NotAWholeNumber},
        {"0x1F", DealNumberFault::NotAWholeNumber},
        {"five", DealNumberFault::NotAWholeNumber},
        {"\xd9\xa3", DealNumberFault::NotAWholeNumber}, // an Arabic-Indic three
        {withNul, DealNumberFault::NotAWholeNumber},
        // Not a number at all says more than too large.
        {"99999999999999999999x", DealNumberFault::NotAWholeNumber},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krandel::ParseDealNumber(c.text), c.parsed) << '"' << c.text << '"';
    }
}

TEST(DealNumber, RandomBitsGiveEveryNumberFromOneTo2147483647AndNothingElse) {
    struct Case {
        std::uint64_t bits;
        std::optional<krandel::DealNumber> number;
    };
    // The cases fit a number taken from the top 31 bits, bits shifted right by 33. 1<<33 gives 1,
    // 1<<63 gives 2^30 = 1073741824, all ones give 2147483647, and any bits giving 0 give nothing.
    const Case cases[] = {
        {0, std::nullopt},
        {(std::uint64_t{1} << 33) - 1, std::nullopt}, // the 31 bits that count are all 0
        {std::uint64_t{1} << 33, 1},
        {std::uint64_t{1} << 63, 1073741824},
        {~std::uint64_t{0}, 2147483647},
    };
    for (const Case& c : cases) {
        // On failure the bits are printed in hex, where the high bits are easy to read.
        EXPECT_EQ(krandel::DealNumberFromBits(c.bits), c.number) << std::hex << c.bits;
    }
}
