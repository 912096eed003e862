/*
 * Drives StartSysInfo through fakes: an in-memory registry, a set of files that exist, and a
 * launcher that records each path it is asked to start. The file name under the tool key is
 * launched as it stands, whether or not the file exists. The folder value counts only when that
 * name cannot be read, and then only if the folder plus "\MSINFO32.EXE" exists. The extra viewer
 * search runs only when the registry gives no name. An exception on the way turns into false, and
 * a throwing query still leaves no key open.
 */
#include "fake_system.h"
#include "memory_registry.h"
#include "start_sys_info.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using krandel::StartSysInfo;
using krandel::SysInfoEnvironment;
using Value = MemoryRegistry::Value;

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "C:\\WINDOWS\\system32";
const std::string kInFolder = kFolder + "\\MSINFO32.EXE";

// One registry layout. keysExist adds both keys, toolPath is stored under PATH and toolFolder
// under MSINFO, files are the paths FakeFiles holds, and expectedLaunches lists each path the
// launcher is asked to start, in order.
struct RegistryState {
    const char* what;
    bool keysExist;
    std::optional<Value> toolPath;
    std::optional<Value> toolFolder;
    std::set<std::string> files;
    std::vector<std::string> expectedLaunches;
    bool expectedStarted;
};

TEST(StartSysInfo, FindsTheToolThroughEitherRegistryValue) {
    // 3 + 1014 + 6 characters make 1023, the longest text that fits the read buffer with its
    // terminator. One more character makes the read fail, so the folder value is used instead.
    const std::string longest = "C:\\" + std::string(1014, 'd') + "\\a.exe";
    ASSERT_EQ(longest.size(), 1023u);
    const std::string tooLong = longest + "x";
    const auto text = [](const std::string& value) { return MemoryRegistry::String(value); };
    const Value expandable = MemoryRegistry::String(kTool, krandel::kRegExpandSz);
    // A launch recorded with expectedStarted false means the launch itself failed for that path,
    // as with "&h102", which names no file. For an expandable string, GetKeyValue answers true
    // without writing the text, so the empty text is what gets launched.
    const RegistryState states[] = {
        {"no keys", false, {}, {}, {kTool, kInFolder}, {}, false},
        {"keys without values", true, {}, {}, {kTool}, {}, false},
        {"file name", true, text(kTool), {}, {kTool}, {kTool}, true},
        // Whether the named file exists is left to the launch.
        {"file name of a missing file", true, text(kTool), {}, {}, {kTool}, false},
        {"file name wins", true, text(kTool), text(kFolder), {kTool, kInFolder}, {kTool}, true},
        {"folder holding the tool", true, {}, text(kFolder), {kInFolder}, {kInFolder}, true},
        {"folder without the tool", true, {}, text(kFolder), {kTool}, {}, false},
        {"dword file name", true, MemoryRegistry::Dword(258), {}, {kTool}, {"&h102"}, false},
        {"longest file name that fits", true, text(longest), {}, {longest}, {longest}, true},
        {"too long, no folder", true, text(tooLong), {}, {tooLong}, {}, false},
        {"too long, folder", true, text(tooLong), text(kFolder), {kInFolder}, {kInFolder}, true},
        {"empty file name", true, text(""), {}, {kInFolder}, {""}, false},
        {"file name of another type", true, expandable, {}, {kTool}, {""}, false},
    };
    for (const RegistryState& state : states) {
        SCOPED_TRACE(state.what);
        MemoryRegistry registry;
        if (state.keysExist) {
            registry.AddKey(kToolKey);
            registry.AddKey(kFolderKey);
        }
        if (state.toolPath) {
            registry.SetValue(kToolKey, "PATH", *state.toolPath);
        }
        if (state.toolFolder) {
            registry.SetValue(kFolderKey, "MSINFO", *state.toolFolder);
        }
        FakeFiles files;
        files.files = state.files;
        FakeLauncher launcher(files);

        // The environment gets the registry, the file lookup, the launcher and an empty viewer
        // search.
        EXPECT_EQ(StartSysInfo({registry, files, launcher, {}}), state.expectedStarted);
        EXPECT_EQ(launcher.attempts, state.expectedLaunches);
        EXPECT_EQ(registry.OpenKeys(), 0u);
        EXPECT_EQ(registry.badCloses, 0);
    }
}

TEST(StartSysInfo, TriesAnotherViewerOnlyWhenTheRegistryNamesNoTool) {
    MemoryRegistry empty;
    MemoryRegistry named;
    named.SetValue(kToolKey, "PATH", MemoryRegistry::String(kTool));
    FakeFiles files;
    files.files = {kTool, "/usr/bin/hardinfo"};
    // searches counts calls to the viewer search. It stays at one after both starts, so the tool
    // named in the registry was launched without a search.
    int searches = 0;
    const auto found = [&searches]() -> std::optional<std::string> {
        ++searches;
        return "/usr/bin/hardinfo";
    };
    const auto none = []() -> std::optional<std::string> { return std::nullopt; };

    FakeLauncher fromViewer(files);
    EXPECT_TRUE(StartSysInfo({empty, files, fromViewer, found}));
    EXPECT_EQ(fromViewer.attempts, std::vector<std::string>{"/usr/bin/hardinfo"});

    FakeLauncher fromRegistry(files);
    EXPECT_TRUE(StartSysInfo({named, files, fromRegistry, found}));
    EXPECT_EQ(fromRegistry.attempts, std::vector<std::string>{kTool});
    EXPECT_EQ(searches, 1);

    FakeLauncher nothing(files);
    EXPECT_FALSE(StartSysInfo({empty, files, nothing, none}));
    EXPECT_TRUE(nothing.attempts.empty());
}

// This launcher throws, and the registry below throws from each value query, to check that
// StartSysInfo catches an exception from either.
class ThrowingLauncher : public krandel::ProcessLauncher {
public:
    bool Launch(const std::string&) override { throw std::runtime_error("launch broke"); }
};

class ThrowingRegistry : public MemoryRegistry {
public:
    krandel::RegistryStatus QueryValue(krandel::RegistryKey, const std::string&,
                                       krandel::RegistryValueType&, unsigned char*,
                                       std::uint32_t&) override {
        throw std::runtime_error("registry broke");
    }
};

TEST(StartSysInfo, AnyErrorOnTheWayMeansUnavailable) {
    MemoryRegistry registry;
    registry.SetValue(kToolKey, "PATH", MemoryRegistry::String(kTool));
    FakeFiles files;
    files.files = {kTool};
    ThrowingLauncher throwingLauncher;
    EXPECT_FALSE(StartSysInfo({registry, files, throwingLauncher, {}}));

    ThrowingRegistry throwingRegistry;
    throwingRegistry.AddKey(kToolKey);
    FakeLauncher launcher(files);
    EXPECT_FALSE(StartSysInfo({throwingRegistry, files, launcher, {}}));
    // Even though the query threw, the key opened for it has been closed, and nothing was
    // launched.
    EXPECT_EQ(throwingRegistry.OpenKeys(), 0u);
    EXPECT_TRUE(launcher.attempts.empty());
}

} // namespace
