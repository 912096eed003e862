/*
 * Checks that the process launcher starts exactly the program it is given, spaces in the path and
 * all, and that it returns false for anything it cannot start. The program started is a copy of a
 * helper built beside this test binary. The test reads back what that copy left in the marker file
 * and compares it with the launched path.
 */
#include "temp_folder.h"
#include "windows_process_launcher.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

// The helper program is built beside this test program.
fs::path MarkerProgram() {
    char self[MAX_PATH] = {};
    // GetModuleFileNameA with a null module gives the path of this test program itself.
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return fs::path(self).parent_path() / "command_line_marker.exe";
}

TEST(WindowsProcessLauncher, StartsTheFileItselfNeverAPartOfItsName) {
    TempFolder folder;
    const fs::path marker = folder.Path() / "marker.txt";
    SetEnvironmentVariableA("KRANDEL_MARKER", marker.string().c_str());
    // Split at its spaces, the name would start "a b\view.exe" instead.
    const fs::path program = folder.Path() / "a b" / "view er.exe";
    fs::create_directories(program.parent_path());
    fs::copy_file(MarkerProgram(), program);
    fs::copy_file(MarkerProgram(), program.parent_path() / "view.exe");

    krandel::WindowsProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch(program.string()));

    // The marker must hold the program's full path in double quotes, not a shorter program such as
    // the decoy view.exe.
    EXPECT_EQ(AwaitMarker(marker), '"' + program.string() + '"');
}

TEST(WindowsProcessLauncher, ReportsWhatCannotBeStarted) {
    TempFolder folder;
    const fs::path text = folder.Path() / "notes.txt";
    std::ofstream(text) << "not a program";

    krandel::WindowsProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch((folder.Path() / "missing.exe").string()));
    EXPECT_FALSE(launcher.Launch(text.string()));
    EXPECT_FALSE(launcher.Launch(folder.Path().string()));
    EXPECT_FALSE(launcher.Launch(""));
}

} // namespace
