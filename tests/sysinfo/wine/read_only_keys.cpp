#include "seeded_registry.h"

#include <gtest/gtest.h>
#include <string>

// sddl.h builds on what windows.h declares.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

namespace {

// HKEY_LOCAL_MACHINE refuses a standard user every right to change it. The seeded keys refuse
// them to this program in the same way, so asking for more than reading fails here too.
void DenyWrites(const std::string& key) {
    // Everyone may read; the protected list takes no other entry from the key's parents.
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(
        "D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr));
    HKEY handle = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, WRITE_DAC, &handle), ERROR_SUCCESS)
        << key;
    EXPECT_EQ(RegSetKeySecurity(handle, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS) << key;
    RegCloseKey(handle);
    LocalFree(readOnly);
}

class ReadOnlySeededKeys : public testing::Environment {
public:
    void SetUp() override {
        for (const std::string& key : kSeededKeys) {
            DenyWrites(key);
        }
    }
};

testing::Environment* const kReadOnlySeededKeys =
    testing::AddGlobalTestEnvironment(new ReadOnlySeededKeys);

} // namespace
