// Runs a program under X11 and tells, for each top-level window it showed, the sizes a person
// saw it at, so that a script can check that no window ever appeared at one size and then
// jumped to another:
//
//   window_sizes_probe [--cwd FOLDER] -- PROGRAM [ARGUMENT...]
//
// runs the program until it ends, then prints one line a window it showed, in the order they were
// shown: "SHOWN PAINTED LAST CHANGES". SHOWN is the window's size when it first became viewable,
// PAINTED its size when the program first drew into it, LAST its size when it went or the
// program ended, each as WIDTHxHEIGHT, and CHANGES how often its size changed after it was first
// shown. The exit status is the program's.
//
// Sizes are followed through the window's own ConfigureNotify events, so each one is the size
// as of that moment in the server's order of events, not as of a later question. The root's
// SubstructureNotify is selected before the fork, so no top-level window goes unseen and each one
// is followed from its creation on; it is the program's when its _NET_WM_PID says so. Whether a
// window is viewable is asked after each MapNotify: under a reparenting window manager the window
// is viewable only once the manager's frame around it is mapped as well. The first drawing is
// watched with the DAMAGE extension.
#include "probed_program.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

std::string Text(const Size& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// What one window of the program went through.
struct Seen {
    int order = 0; // when it was first shown, among the program's windows
    Size now;
    std::optional<Size> shown;
    std::optional<Size> painted;
    int changes = 0;
};

class WindowWatch {
public:
    WindowWatch(Display* display, pid_t pid, int damageEvents)
        : display_(display), pid_(pid), pidAtom_(XInternAtom(display, "_NET_WM_PID", False)),
          damageNotify_(damageEvents + XDamageNotify) {}

    void Handle(const XEvent& event) {
        if (event.type == damageNotify_) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (const auto found = ours_.find(damage.drawable);
                found != ours_.end() && !found->second.painted) {
                found->second.painted = found->second.now;
            }
            return;
        }
        switch (event.type) {
        case CreateNotify:
            Created(event.xcreatewindow);
            break;
        case PropertyNotify:
            if (event.xproperty.atom == pidAtom_) {
                Claim(event.xproperty.window);
            }
            break;
        case ConfigureNotify:
            Configured(event.xconfigure);
            break;
        case MapNotify:
            for (auto& [window, seen] : ours_) {
                MarkIfShown(window, seen);
            }
            break;
        default:
            break;
        }
    }

    // The windows that were shown, in the order they were.
    std::vector<Seen> Shown() const {
        std::map<int, Seen> inOrder;
        for (const auto& [window, seen] : ours_) {
            if (seen.shown) {
                inOrder.emplace(seen.order, seen);
            }
        }
        std::vector<Seen> shown;
        for (const auto& [order, seen] : inOrder) {
            shown.push_back(seen);
        }
        return shown;
    }

private:
    void Created(const XCreateWindowEvent& created) {
        if (created.parent != DefaultRootWindow(display_) || created.override_redirect) {
            return;
        }
        XSelectInput(display_, created.window, StructureNotifyMask | PropertyChangeMask);
        sizes_[created.window] = Size{created.width, created.height};
        Claim(created.window);
    }

    // Takes the window on if it is the program's.
    void Claim(Window window) {
        const auto size = sizes_.find(window);
        if (size == sizes_.end() || ours_.count(window) != 0 ||
            !WindowOfProcess(display_, pidAtom_, window, pid_)) {
            return;
        }
        Seen& seen = ours_[window];
        seen.now = size->second;
        XDamageCreate(display_, window, XDamageReportNonEmpty);
        // Mapped in the moment before its selection took effect.
        MarkIfShown(window, seen);
    }

    void Configured(const XConfigureEvent& configure) {
        const Size size{configure.width, configure.height};
        if (const auto found = sizes_.find(configure.window); found != sizes_.end()) {
            found->second = size;
        }
        const auto found = ours_.find(configure.window);
        if (found == ours_.end()) {
            return;
        }
        Seen& seen = found->second;
        if (seen.shown && !(size == seen.now)) {
            ++seen.changes;
        }
        seen.now = size;
    }

    void MarkIfShown(Window window, Seen& seen) {
        if (seen.shown) {
            return;
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            seen.shown = seen.now;
            seen.order = shownCount_++;
        }
    }

    Display* display_;
    pid_t pid_;
    Atom pidAtom_;
    int damageNotify_;
    // Every top-level window's size, followed from its creation, the program's or not yet known.
    std::map<Window, Size> sizes_;
    std::map<Window, Seen> ours_;
    int shownCount_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const ProbedProgram program = ParseProbeArguments("window_sizes_probe", argc, argv);
    int damageEvents = 0;
    Display* display = OpenWatchingDisplay(program.name, damageEvents);

    const pid_t pid = StartProbedProgram(program);
    WindowWatch watch(display, pid, damageEvents);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        while (XPending(display) != 0) {
            XEvent event;
            XNextEvent(display, &event);
            watch.Handle(event);
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    // What the program did last before it ended.
    XSync(display, False);
    while (XPending(display) != 0) {
        XEvent event;
        XNextEvent(display, &event);
        watch.Handle(event);
    }
    for (const Seen& seen : watch.Shown()) {
        std::printf("%s %s %s %d\n", Text(*seen.shown).c_str(),
                    seen.painted ? Text(*seen.painted).c_str() : "-", Text(seen.now).c_str(),
                    seen.changes);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}
