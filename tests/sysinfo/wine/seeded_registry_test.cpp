#include "advapi_registry.h"
#include "get_key_value.h"
#include "platform_sys_info.h"
#include "seeded_registry.h"
#include "start_sys_info.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// The keys were made read-only before any test ran, so every read below also shows that the keys
// are opened without asking for write rights.
TEST(SeededRegistry, KeysRefuseWriteAccess) {
    for (const std::string& key : kSeededKeys) {
        SCOPED_TRACE(key);
        HKEY handle = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &handle),
                  ERROR_ACCESS_DENIED);
    }
}

struct SeededValue {
    std::string key;
    std::string name;
    bool expectedResult;
    std::string expectedText;
};

TEST(SeededRegistry, GetKeyValueReadsWhatReadOnlyKeysHold) {
    const SeededValue values[] = {
        {kTestsKey, "Tool", true, "C:\\Program Files\\Krandel Tests\\tool.exe"},
        {kTestsKey, "Count", true, "&h102"},
        {kTestsKey, "TooLong", false, ""},
        {kTestsKey, "Absent", false, ""},
        {kTestsKey + "\\Absent", "Tool", false, ""},
        // Wine registers the tool's key but names no tool in it.
        {kToolKey, "PATH", false, ""},
        {kFolderKey, "MSINFO", true, kToolFolder},
    };
    krandel::AdvapiRegistry registry;
    for (const SeededValue& value : values) {
        SCOPED_TRACE(value.key + " " + value.name);
        std::string KeyVal = "before";
        EXPECT_EQ(krandel::GetKeyValue(registry, krandel::kHkeyLocalMachine, value.key, value.name,
                                       KeyVal),
                  value.expectedResult);
        EXPECT_EQ(KeyVal, value.expectedText);
    }
}

// With no tool named, StartSysInfo finds MSINFO32.EXE in the registered folder and starts it
// under its full name, spaces and all.
TEST(SeededRegistry, StartSysInfoStartsTheToolInTheRegisteredFolder) {
    TempFolder folder;
    const std::filesystem::path marker = folder.Path() / "marker.txt";
    SetEnvironmentVariableA("KRANDEL_MARKER", marker.string().c_str());

    ASSERT_TRUE(krandel::StartSysInfo(krandel::PlatformSysInfoEnvironment()));

    EXPECT_EQ(AwaitMarker(marker), "\"" + kToolFolder + "\\MSINFO32.EXE\"");
}

} // namespace
