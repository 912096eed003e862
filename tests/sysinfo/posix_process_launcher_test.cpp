/*
 * Starts real shell scripts through PosixProcessLauncher and checks what they leave behind: a
 * marker holding the path each script was started as, no files a shell would have made, no ended
 * child left uncollected, and false for whatever cannot be run.
 */
#include "posix_process_launcher.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Children of this process that have ended but were never collected.
int ZombieChildren() {
    int zombies = 0;
    // Entries of /proc that are not processes have no readable stat, so the getline check skips
    // them.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) {
            continue;
        }
        // pid (command) state ppid ...; the command may itself hold spaces and parentheses.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        // State 'Z' marks a process that has ended but was not collected. Only this process's own
        // children count.
        if (rest >> state >> parent && state == 'Z' && parent == getpid()) {
            ++zombies;
        }
    }
    return zombies;
}

TEST(PosixProcessLauncher, StartsTheFileItselfWithoutAShell) {
    TempFolder folder;
    // A shell would split this name and run the commands inside it.
    const fs::path odd = folder.Path() / "a b; touch split" / "view $(touch ran) \"it's\"";
    fs::create_directories(odd.parent_path());
    const fs::path marker = folder.Path() / "marker";
    WriteMarkerScript(odd, marker);

    krandel::PosixProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch(odd.string()));

    EXPECT_EQ(AwaitMarker(marker), odd.string());
    // These names are relative, so they are checked in the current folder, where a shell splitting
    // the path would have made them.
    EXPECT_FALSE(fs::exists("split"));
    EXPECT_FALSE(fs::exists("ran"));
}

TEST(PosixProcessLauncher, LeavesNoZombieBehind) {
    TempFolder folder;
    const fs::path script = folder.Path() / "viewer";
    const fs::path marker = folder.Path() / "marker";
    WriteMarkerScript(script, marker);

    krandel::PosixProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch(script.string()));
    ASSERT_FALSE(AwaitMarker(marker).empty());

    using namespace std::chrono_literals;
    // Collecting the child can lag behind the script finishing, so the count is polled for up to
    // five seconds in 20 ms steps.
    for (auto waited = 0ms; ZombieChildren() > 0 && waited < 5s; waited += 20ms) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(ZombieChildren(), 0);
}

TEST(PosixProcessLauncher, ReportsWhatCannotBeStarted) {
    TempFolder folder;
    const fs::path plain = folder.Path() / "plain";
    // The file is written without execute permission, so it cannot be started even though it is a
    // script.
    std::ofstream(plain) << "#!/bin/sh\n";

    krandel::PosixProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch((folder.Path() / "missing").string()));
    EXPECT_FALSE(launcher.Launch(plain.string()));
    EXPECT_FALSE(launcher.Launch(folder.Path().string()));
    EXPECT_FALSE(launcher.Launch(""));
}

} // namespace
