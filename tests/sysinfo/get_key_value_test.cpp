/*
 * Checks GetKeyValue case by case against an in-memory registry: what it answers, what text it
 * leaves behind, and that each key it opened is closed again after exactly one open with the same
 * access mask.
 */
#include "get_key_value.h"
#include "memory_registry.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using krandel::GetKeyValue;
using Value = MemoryRegistry::Value;

const std::string kKey = "SOFTWARE\\Krandel Test";
const std::string kValueName = "PATH";

// One case: whether the key exists, the value stored under PATH if there is one, and the answer
// and text expected back.
struct ValueCase {
    const char* what;
    bool keyExists;
    std::optional<Value> stored;
    bool expectedResult;
    std::string expectedText;
};

TEST(GetKeyValue, ReadsEachKindOfValueAndClosesWhatItOpened) {
    const std::string fits(1023, 'x');
    const std::string tooLong(1024, 'x');
    const ValueCase cases[] = {
        {"missing key", false, std::nullopt, false, ""},
        {"missing value", true, std::nullopt, false, ""},
        {"string", true, MemoryRegistry::String("C:\\Tools\\msinfo32.exe"), true,
         "C:\\Tools\\msinfo32.exe"},
        {"empty string", true, MemoryRegistry::String(""), true, ""},
        {"string filling the buffer with its terminator", true, MemoryRegistry::String(fits), true,
         fits},
        {"string one character too long", true, MemoryRegistry::String(tooLong), false, ""},
        {"dword", true, MemoryRegistry::Dword(258), true, "&h102"},
        {"dword zero", true, MemoryRegistry::Dword(0), true, "&h0"},
        {"dword with zero bytes inside", true, MemoryRegistry::Dword(0x0A000B00), true,
         "&hA000B00"},
        {"largest dword", true, MemoryRegistry::Dword(0xFFFFFFFF), true, "&hFFFFFFFF"},
        {"another type leaves the text alone", true,
         MemoryRegistry::String("%SystemRoot%\\msinfo32.exe", krandel::kRegExpandSz), true,
         "before"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry registry;
        if (c.keyExists) {
            registry.AddKey(kKey);
        }
        if (c.stored) {
            registry.SetValue(kKey, kValueName, *c.stored);
        }
        // Starting from "before" shows whether a call empties the text, fills it or leaves it
        // alone. Failures empty it, while a value of another type keeps "before" and still answers
        // true.
        std::string KeyVal = "before";

        EXPECT_EQ(GetKeyValue(registry, krandel::kHkeyLocalMachine, kKey, kValueName, KeyVal),
                  c.expectedResult);
        EXPECT_EQ(KeyVal, c.expectedText);
        // No key is left open, and the registry counted no bad close.
        EXPECT_EQ(registry.OpenKeys(), 0u);
        EXPECT_EQ(registry.badCloses, 0);
        // There is exactly one open with this mask, even when the key is missing.
        EXPECT_EQ(registry.accessMasks, std::vector<std::uint32_t>{0x20019});
    }
}

} // namespace
