/*
 * Runs the real registry wrapper against the live registry, through GetKeyValue and through its
 * raw calls, which must hand back the platform's own status codes. Before each test the fixture
 * creates a scratch key under the user's root, and afterwards it deletes that whole tree, so
 * values written by one test never reach the next.
 */
#include "advapi_registry.h"
#include "get_key_value.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using krandel::GetKeyValue;

constexpr krandel::RegistryRoot kHkeyCurrentUser = 0x80000001;
const char* const kTestKey = "Software\\Krandel Test";

// Values written into the real registry for one test, under the user's own root where no
// administrator rights are needed, and removed afterwards.
class RealRegistry : public testing::Test {
protected:
    // Creating the key also opens it. key_ stays open for the writes below until the destructor
    // closes it, before the tree is deleted.
    RealRegistry() {
        RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        nullptr);
    }
    ~RealRegistry() override {
        RegCloseKey(key_);
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    }

    void SetString(const char* name, const std::string& text) {
        // The stored size counts the terminator, so a 1023-character text takes 1024 bytes.
        RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
    }
    void SetDword(const char* name, DWORD value) {
        RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value);
    }

    krandel::AdvapiRegistry registry;

private:
    HKEY key_ = nullptr;
};

TEST_F(RealRegistry, ReadsTheLocalMachinesOwnValues) {
    std::string KeyVal;
    EXPECT_TRUE(GetKeyValue(registry, krandel::kHkeyLocalMachine,
                            "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion",
                            KeyVal));
    EXPECT_FALSE(KeyVal.empty());
    // A missing key answers false and empties KeyVal, even though KeyVal still held the version
    // text from the first call.
    EXPECT_FALSE(GetKeyValue(registry, krandel::kHkeyLocalMachine, "SOFTWARE\\Krandel No Such Key",
                             "PATH", KeyVal));
    EXPECT_EQ(KeyVal, "");
}

TEST_F(RealRegistry, ReadsStringsAndDwordsWithinTheBuffer) {
    // The 1023 characters plus the terminator fill the reading buffer exactly. The value one
    // character longer fails and leaves KeyVal empty.
    const std::string fits(1023, 'x');
    SetString("fits", fits);
    SetString("too long", fits + "x");
    SetDword("dword", 258);
    std::string KeyVal;

    EXPECT_TRUE(GetKeyValue(registry, kHkeyCurrentUser, kTestKey, "fits", KeyVal));
    EXPECT_EQ(KeyVal, fits);
    EXPECT_FALSE(GetKeyValue(registry, kHkeyCurrentUser, kTestKey, "too long", KeyVal));
    EXPECT_EQ(KeyVal, "");
    EXPECT_TRUE(GetKeyValue(registry, kHkeyCurrentUser, kTestKey, "dword", KeyVal));
    // 258 is 0x102, so a DWORD comes back as "&h" followed by its hex digits.
    EXPECT_EQ(KeyVal, "&h102");
}

TEST_F(RealRegistry, PassesThePlatformsStatusCodesThrough) {
    SetString("name", "abc");
    krandel::RegistryKey key = 0;
    EXPECT_EQ(registry.OpenKey(kHkeyCurrentUser, "Software\\Krandel No Such Key", 0,
                               krandel::kKeyRead, key),
              krandel::kErrorFileNotFound);
    ASSERT_EQ(registry.OpenKey(kHkeyCurrentUser, kTestKey, 0, krandel::kKeyRead, key),
              krandel::kErrorSuccess);

    unsigned char small[2] = {};
    std::uint32_t size = sizeof small;
    krandel::RegistryValueType type = 0;
    // "abc" needs four bytes with its terminator, so the two-byte buffer gets more-data and size
    // is set to the four bytes needed.
    EXPECT_EQ(registry.QueryValue(key, "name", type, small, size), krandel::kErrorMoreData);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(registry.QueryValue(key, "missing", type, small, size), krandel::kErrorFileNotFound);
    EXPECT_EQ(registry.CloseKey(key), krandel::kErrorSuccess);
}

} // namespace
