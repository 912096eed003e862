/*
 * Checks that the file lookup accepts only a plain, visible file at exactly the path given. A
 * hidden file, a folder, a missing name and a wildcard pattern are all refused.
 */
#include "temp_folder.h"
#include "windows_file_lookup.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(WindowsFileLookup, FindsOnlyAnOrdinaryFileAtExactlyThatPath) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "MSINFO32.EXE";
    const std::filesystem::path hidden = folder.Path() / "hidden.exe";
    std::ofstream(file) << "x";
    std::ofstream(hidden) << "x";
    SetFileAttributesA(hidden.string().c_str(), FILE_ATTRIBUTE_HIDDEN);
    std::filesystem::create_directory(folder.Path() / "folder");

    krandel::WindowsFileLookup files;
    EXPECT_TRUE(files.IsNormalFile(file.string()));
    EXPECT_FALSE(files.IsNormalFile(hidden.string()));
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "folder").string()));
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "missing.exe").string()));
    // MSINFO32.* would match the file above if the name were treated as a pattern, so false here
    // shows the path is taken literally.
    EXPECT_FALSE(files.IsNormalFile((folder.Path() / "MSINFO32.*").string()));
}

} // namespace
