#include "get_key_value.h"
#include "memory_registry.h"
#include "posix_file_lookup.h"
#include "posix_process_launcher.h"
#include "start_sys_info.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;
using Value = MemoryRegistry::Value;

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The platform's own lookup, except that the file is gone again the moment it has been found.
class VanishingFiles : public krandel::FileLookup {
public:
    bool IsNormalFile(const std::string& path) override {
        const bool found = files_.IsNormalFile(path);
        fs::remove(path);
        return found;
    }

private:
    krandel::PosixFileLookup files_;
};

// A registry value's bytes exactly as given: no terminator is added.
Value Bytes(const std::string& bytes, krandel::RegistryValueType type = krandel::kRegSz) {
    return {type, {bytes.begin(), bytes.end()}};
}

// Where a case's files lie: a tool that writes down the path it was started as, and folders and
// files with awkward names.
struct Place {
    fs::path root;
    fs::path marker;
    fs::path tool;

    // A file the tool's folder value names: the folder, a backslash and the tool's file name,
    // which on this system is one file name with a backslash in it.
    std::string InFolder(const std::string& folder) const { return folder + "\\MSINFO32.EXE"; }
};

struct HostileRegistry {
    const char* what;
    // Fills the registry and lays out files; answers the path that must be started, if any.
    std::optional<std::string> (*make)(MemoryRegistry& registry, const Place& at);
    bool vanishing = false;
};

void SetToolPath(MemoryRegistry& registry, const Value& value) {
    registry.SetValue(kToolKey, "PATH", value);
}

void SetToolFolder(MemoryRegistry& registry, const std::string& folder) {
    registry.SetValue(kFolderKey, "MSINFO", MemoryRegistry::String(folder));
}

const HostileRegistry kCases[] = {
    {"a file name far longer than the buffer",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         SetToolPath(registry, MemoryRegistry::String(at.tool.string() + std::string(65536, '/')));
         return std::nullopt;
     }},
    {"a file name too long, then a folder holding the tool",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         SetToolPath(registry, MemoryRegistry::String(std::string(4096, 'x')));
         const std::string folder = (at.root / "tools").string();
         WriteMarkerScript(at.InFolder(folder), at.marker);
         SetToolFolder(registry, folder);
         return at.InFolder(folder);
     }},
    {"a file name that fills the buffer without a terminator",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         // Extra slashes change nothing in a path, so this still names the tool.
         const std::string name = at.tool.parent_path().string() +
                                  std::string(1025 - at.tool.string().size(), '/') +
                                  at.tool.filename().string();
         EXPECT_EQ(name.size(), krandel::kKeyValueBufferSize);
         SetToolPath(registry, Bytes(name));
         return name;
     }},
    {"a file name with zero bytes inside",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         SetToolPath(registry, Bytes(at.tool.string() + std::string("\0; touch ran\0", 13) + '\0'));
         return at.tool.string();
     }},
    {"a DWORD of two bytes, whose text names no file",
     [](MemoryRegistry& registry, const Place&) -> std::optional<std::string> {
         SetToolPath(registry, Bytes("\x01\x01", krandel::kRegDword));
         return std::nullopt;
     }},
    {"a DWORD of the wrong size",
     [](MemoryRegistry& registry, const Place&) -> std::optional<std::string> {
         SetToolPath(registry, Bytes(std::string(2000, '\x01'), krandel::kRegDword));
         return std::nullopt;
     }},
    {"a folder with blanks, quotes and shell syntax in its name",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         const std::string folder =
             (at.root / "Program Files" / "\"Shared\" Tools; touch ran $(touch ran) 'x'").string();
         fs::create_directories(fs::path(folder).parent_path());
         WriteMarkerScript(at.InFolder(folder), at.marker);
         SetToolFolder(registry, folder);
         return at.InFolder(folder);
     }},
    {"a file that is not executable",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         fs::permissions(at.tool, fs::perms::owner_read | fs::perms::owner_write);
         SetToolPath(registry, MemoryRegistry::String(at.tool.string()));
         return std::nullopt;
     }},
    {"a folder where the file should be",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         SetToolPath(registry, MemoryRegistry::String(at.root.string()));
         return std::nullopt;
     }},
    {"a tool that vanishes between lookup and launch",
     [](MemoryRegistry& registry, const Place& at) -> std::optional<std::string> {
         const std::string folder = (at.root / "tools").string();
         WriteMarkerScript(at.InFolder(folder), at.marker);
         SetToolFolder(registry, folder);
         return std::nullopt;
     },
     true},
};

// Each case ends in one of two ways: the tool named is started as that very file, or StartSysInfo
// answers false and the About box says the tool is unavailable. Nothing is ever read by a shell.
TEST(HostileRegistry, EitherTheNamedFileStartsOrTheToolIsUnavailable) {
    for (const HostileRegistry& hostile : kCases) {
        SCOPED_TRACE(hostile.what);
        TempFolder folder;
        const Place at{folder.Path(), folder.Path() / "marker", folder.Path() / "msinfo32"};
        WriteMarkerScript(at.tool, at.marker);
        MemoryRegistry registry;
        registry.AddKey(kToolKey);
        registry.AddKey(kFolderKey);
        const std::optional<std::string> expected = hostile.make(registry, at);
        krandel::PosixFileLookup files;
        VanishingFiles vanishingFiles;
        krandel::PosixProcessLauncher launcher;
        const fs::path workingFolder = fs::current_path();
        fs::current_path(at.root); // where a shell would leave what it made

        const bool started = krandel::StartSysInfo(
            {registry,
             hostile.vanishing ? static_cast<krandel::FileLookup&>(vanishingFiles) : files,
             launcher,
             {}});

        EXPECT_EQ(started, expected.has_value());
        if (expected) {
            EXPECT_EQ(AwaitMarker(at.marker), *expected);
        } else {
            EXPECT_FALSE(fs::exists(at.marker));
        }
        EXPECT_FALSE(fs::exists(at.root / "ran"));
        EXPECT_EQ(registry.OpenKeys(), 0u);
        fs::current_path(workingFolder);
    }
}

} // namespace
