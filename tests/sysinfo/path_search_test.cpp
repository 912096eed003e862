/*
 * Lays out two folders of programs, plain files and subfolders, then checks which path
 * FindFirstOnPath picks from a colon-separated folder list. The viewer names are tried in their
 * given order, and for each name the folders are tried in theirs. So an earlier name in a later
 * folder beats a later name in an earlier folder. Plain files without execute permission and
 * folders of a viewer's name are passed over.
 */
#include "path_search.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Kind { Program, PlainFile, Folder };

struct Entry {
    const char* folder; // "first" or "second"
    const char* name;
    Kind kind;
};

struct SearchCase {
    const char* what;
    std::vector<Entry> entries;
    std::optional<std::string> expected; // folder/name
};

// A Folder entry is made as a folder. Any other entry becomes a one-line shell script, which only
// a Program may run.
void Make(const fs::path& root, const Entry& entry) {
    const fs::path path = root / entry.folder / entry.name;
    if (entry.kind == Kind::Folder) {
        fs::create_directories(path);
        return;
    }
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, entry.kind == Kind::Program
                              ? fs::perms::owner_all
                              : fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FindFirstOnPath, TakesTheViewersInTheirOrderAndOnlyRunnableFiles) {
    const std::vector<std::string> viewers = {"hardinfo2", "hardinfo", "kinfocenter"};
    // In "name order beats folder order", hardinfo2 leads the viewer list, so second/hardinfo2
    // wins even though first holds the two other viewers.
    const SearchCase cases[] = {
        {"none", {{"first", "other", Kind::Program}}, std::nullopt},
        {"the last choice", {{"second", "kinfocenter", Kind::Program}}, "second/kinfocenter"},
        {"name order beats folder order",
         {{"first", "kinfocenter", Kind::Program},
          {"first", "hardinfo", Kind::Program},
          {"second", "hardinfo2", Kind::Program}},
         "second/hardinfo2"},
        {"earlier folder for the same name",
         {{"first", "hardinfo", Kind::Program}, {"second", "hardinfo", Kind::Program}},
         "first/hardinfo"},
        {"not executable",
         {{"first", "hardinfo2", Kind::PlainFile}, {"second", "hardinfo", Kind::Program}},
         "second/hardinfo"},
        {"a folder of that name",
         {{"first", "hardinfo2", Kind::Folder}, {"first", "kinfocenter", Kind::Program}},
         "first/kinfocenter"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        fs::create_directories(root.Path() / "first");
        fs::create_directories(root.Path() / "second");
        for (const Entry& entry : c.entries) {
            Make(root.Path(), entry);
        }
        // Empty entries and a missing folder on the way must not stop the search.
        const std::string folders = ":" + (root.Path() / "first").string() +
                                    "::" + (root.Path() / "missing").string() + ":" +
                                    (root.Path() / "second").string() + ":";

        const std::optional<std::string> found = krandel::FindFirstOnPath(viewers, folders);

        if (c.expected) {
            // Expected paths are relative to this case's own temporary root, which is made fresh
            // for each case.
            EXPECT_EQ(found, (root.Path() / *c.expected).string());
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

} // namespace
