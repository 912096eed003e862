#include "posix_process_launcher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace krandel {

bool PosixProcessLauncher::Launch(const std::string& program) {
    // posix_spawn needs writable strings; argv[0] is the program's own path.
    std::string argument0 = program;
    char* argv[] = {argument0.data(), nullptr};
    pid_t child = 0;
    // posix_spawn, not posix_spawnp: the path is taken as it is, never looked up on PATH.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Someone must collect the child's exit status or it lingers as a zombie. A thread that
    // waits for this one child does it without touching SIGCHLD, which Qt's own child handling
    // relies on, and without forking this multi-threaded program.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace krandel
