#pragma once

// What the X11 probes share (the window-size check of the end-to-end tests and the start-up
// benchmark): the command line "[--cwd FOLDER] -- PROGRAM [ARGUMENT...]", starting the program in
// that folder, and telling the program's top-level windows from all others by their _NET_WM_PID.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

struct ProbedProgram {
    std::string name; // the probe's own, for its messages
    std::string folder;
    std::vector<char*> command; // ends in a null pointer
};

[[noreturn]] inline void ProbeFails(const std::string& probeName, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", probeName.c_str(), why.c_str());
    std::exit(EXIT_FAILURE);
}

inline ProbedProgram ParseProbeArguments(const char* probeName, int argc, char* argv[]) {
    ProbedProgram program{probeName, {}, {}};
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--cwd") == 0 && i + 1 < argc) {
            program.folder = argv[++i];
        } else {
            ProbeFails(probeName, std::string("unknown option ") + argv[i]);
        }
    }
    for (++i; i < argc; ++i) {
        program.command.push_back(argv[i]);
    }
    if (program.command.empty()) {
        ProbeFails(probeName,
                   std::string("usage: ") + probeName + " [--cwd FOLDER] -- PROGRAM [ARGUMENT...]");
    }
    program.command.push_back(nullptr);
    return program;
}

inline pid_t StartProbedProgram(const ProbedProgram& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!program.folder.empty() && chdir(program.folder.c_str()) != 0) {
            std::perror((program.name + ": chdir").c_str());
            _exit(127);
        }
        execvp(program.command[0], program.command.data());
        std::perror((program.name + ": exec").c_str());
        _exit(127);
    }
    if (pid < 0) {
        ProbeFails(program.name, std::string("fork: ") + std::strerror(errno));
    }
    return pid;
}

// Windows come and go while a probe looks at them; a request about one that has gone is no
// failure.
inline int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Opens the display, with the DAMAGE extension whose first event number goes into damageEvents,
// and watches the root window for every top-level window created from now on: call it before the
// program starts, so that none of its windows goes unseen.
inline Display* OpenWatchingDisplay(const std::string& probeName, int& damageEvents) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        ProbeFails(probeName, "cannot open the display");
    }
    int damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        ProbeFails(probeName, "the X server has no DAMAGE extension");
    }
    // The program gets a connection of its own.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(IgnoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

// Whether the window's _NET_WM_PID (the atom given) names the process.
inline bool WindowOfProcess(Display* display, Atom pidAtom, Window window, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    bool ours = false;
    if (status == Success && data != nullptr && format == 32 && count == 1) {
        ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    }
    if (data != nullptr) {
        XFree(data);
    }
    return ours;
}
