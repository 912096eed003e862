/*
 * Checks that IsNormalFile answers true only for an existing plain file at exactly the given path.
 * A folder, a missing name and a wildcard pattern all answer false.
 */
#include "posix_file_lookup.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(PosixFileLookup, FindsOnlyAFileAtExactlyThatPath) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "MSINFO32.EXE";
    std::ofstream(file) << "x";
    std::filesystem::create_directory(folder.Path() / "folder");

    krandel::PosixFileLookup files;
    EXPECT_TRUE(files.IsNormalFile(file.string()));
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "folder").string()));
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "missing").string()));
    // A pattern that would match the file is not expanded.
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "MSINFO32.*").string()));
}

} // namespace
