// Starts a program and reports how long it took until its first top-level window was mapped
// and viewable, and until the program first drew into it, and how much memory it had needed at
// its peak by the time it went idle.
//
//   startup_probe [--cwd FOLDER] -- PROGRAM [ARGUMENT...]
//
// prints "MAP_MS PAINT_MS PEAK_KIB PEAK_AT_MAP_KIB CPU_MS_AT_MAP MAPPED_SIZE PAINTED_SIZE
// FINAL_SIZE" on one line, each size as WIDTHxHEIGHT of the program's window, or fails with a
// message. The processor time the program itself had used by the map is steadier than the wall
// time on a busy machine, which is why it is given too. A window first shown or drawn at another
// size than it settles at is what a person sees as a jump.
//
// The root window's SubstructureNotify is selected before the fork, so no top-level window the
// program creates can go unseen. Each one (apart from override-redirect popups) gets
// StructureNotify and PropertyChange selected as soon as it is created; its _NET_WM_PID tells
// whether it is the program's. Under a reparenting window manager the client window is viewable
// only once both it and the manager's frame around it are mapped: the client's own MapNotify
// arrives through its StructureNotify wherever it has been reparented to, the frame's through
// the root's SubstructureNotify. So every way of becoming viewable ends in a MapNotify that
// reaches us, and after each one the program's windows are asked for their map state. A window
// mapped in the moment before its selection took effect is caught by asking right after
// selecting. The clock stops when the server has answered "viewable": never before the map, and
// after it by no more than one event's delivery and one round trip, well under a millisecond.
//
// The first drawing is watched with the DAMAGE extension on each of the program's windows from
// the moment it is claimed: the first damage is the program's first frame reaching the server.
#include "probed_program.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(30);
constexpr auto kIdleSpan = std::chrono::milliseconds(200);
constexpr auto kIdlePoll = std::chrono::milliseconds(10);

[[noreturn]] void Fail(const std::string& why) {
    ProbeFails("startup_probe", why);
}

struct Size {
    int width = 0;
    int height = 0;
};

class WindowWatch {
public:
    WindowWatch(Display* display, pid_t pid, int damageEvents)
        : display_(display), pid_(pid), pidAtom_(XInternAtom(display, "_NET_WM_PID", False)),
          damageNotify_(damageEvents + XDamageNotify) {}

    // True once a top-level window of the program is viewable; its size is then in shown.
    bool Handle(const XEvent& event, Size& shown) {
        if (event.type == damageNotify_) {
            Damaged(reinterpret_cast<const XDamageNotifyEvent&>(event));
            return false;
        }
        switch (event.type) {
        case CreateNotify:
            return Created(event.xcreatewindow, shown);
        case PropertyNotify:
            return event.xproperty.atom == pidAtom_ && Claim(event.xproperty.window, shown);
        case MapNotify:
            return AnyOursViewable(shown);
        case DestroyNotify:
            ours_.erase(event.xdestroywindow.window);
            return false;
        default:
            return false;
        }
    }

    // The size of the first of the program's windows that was drawn into, once one was.
    const std::optional<Size>& Painted() const { return painted_; }
    Clock::time_point PaintedAt() const { return paintedAt_; }

    Size Current() const {
        Size size;
        for (const Window window : ours_) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                size = {attributes.width, attributes.height};
            }
        }
        return size;
    }

private:
    bool Created(const XCreateWindowEvent& created, Size& shown) {
        if (created.parent != DefaultRootWindow(display_) || created.override_redirect) {
            return false;
        }
        XSelectInput(display_, created.window, StructureNotifyMask | PropertyChangeMask);
        return Claim(created.window, shown);
    }

    // Takes the window on if it is the program's, and tells whether it is already viewable.
    bool Claim(Window window, Size& shown) {
        if (ours_.count(window) == 0) {
            if (!WindowOfProcess(display_, pidAtom_, window, pid_)) {
                return false;
            }
            ours_.insert(window);
            XDamageCreate(display_, window, XDamageReportNonEmpty);
        }
        return IsShown(window, shown);
    }

    void Damaged(const XDamageNotifyEvent& damage) {
        if (painted_ || ours_.count(damage.drawable) == 0) {
            return;
        }
        paintedAt_ = Clock::now();
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, damage.drawable, &attributes);
        painted_ = Size{attributes.width, attributes.height};
    }

    bool AnyOursViewable(Size& shown) const {
        for (const Window window : ours_) {
            if (IsShown(window, shown)) {
                return true;
            }
        }
        return false;
    }

    bool IsShown(Window window, Size& shown) const {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            return false;
        }
        shown = {attributes.width, attributes.height};
        return true;
    }

    Display* display_;
    pid_t pid_;
    Atom pidAtom_;
    int damageNotify_;
    std::set<Window> ours_;
    std::optional<Size> painted_;
    Clock::time_point paintedAt_;
};

// Waits for the next event until the deadline; false when the time ran out.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
    XNextEvent(display, &event);
    return true;
}

std::optional<long> StatusKib(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

// Nanoseconds all of the program's threads have run on a processor, exact unlike the tick counts
// in /proc/PID/stat. Nothing when the program has gone.
std::optional<long long> CpuNanoseconds(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) {
        return std::nullopt;
    }
    long long ran = 0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long taskRan = 0;
        if (schedstat >> taskRan) {
            ran += taskRan;
        }
    }
    return ran;
}

// A freshly mapped window still has its first paint ahead of it, and that belongs to starting
// up: wait until the program has used no processor time for a while.
void WaitUntilIdle(pid_t pid) {
    const auto deadline = Clock::now() + kGiveUpAfter;
    auto quietSince = Clock::now();
    std::optional<long long> last = CpuNanoseconds(pid);
    while (Clock::now() - quietSince < kIdleSpan) {
        if (Clock::now() > deadline) {
            Fail("the program never went idle");
        }
        std::this_thread::sleep_for(kIdlePoll);
        const std::optional<long long> now = CpuNanoseconds(pid);
        if (!now) {
            Fail("the program ended after mapping its window");
        }
        if (now != last) {
            quietSince = Clock::now();
            last = now;
        }
    }
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

std::string Text(const Size& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

int main(int argc, char* argv[]) {
    const ProbedProgram program = ParseProbeArguments("startup_probe", argc, argv);
    int damageEvents = 0;
    Display* display = OpenWatchingDisplay(program.name, damageEvents);

    const auto started = Clock::now();
    const pid_t pid = StartProbedProgram(program);
    WindowWatch watch(display, pid, damageEvents);
    const auto deadline = started + kGiveUpAfter;
    XEvent event;
    std::optional<Size> mapped;
    std::chrono::duration<double, std::milli> mappedAfter{};
    std::optional<long> peakAtMap;
    std::optional<long long> cpuAtMap;
    while (!mapped || !watch.Painted()) {
        if (!NextEvent(display, event, deadline)) {
            Stop(pid);
            Fail(mapped ? "the program drew nothing in time" : "no window was mapped in time");
        }
        Size shown;
        if (watch.Handle(event, shown) && !mapped) {
            mappedAfter = Clock::now() - started;
            mapped = shown;
            peakAtMap = StatusKib(pid, "VmHWM");
            cpuAtMap = CpuNanoseconds(pid);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            Fail("the program ended before mapping a window and drawing into it");
        }
    }
    const std::chrono::duration<double, std::milli> paintedAfter = watch.PaintedAt() - started;
    WaitUntilIdle(pid);
    const std::optional<long> peak = StatusKib(pid, "VmHWM");
    const Size final = watch.Current();
    Stop(pid);
    if (!peak || !peakAtMap || !cpuAtMap) {
        Fail("the program's figures could not be read");
    }
    std::printf("%.3f %.3f %ld %ld %.3f %s %s %s\n", mappedAfter.count(), paintedAfter.count(),
                *peak, *peakAtMap, static_cast<double>(*cpuAtMap) / 1e6, Text(*mapped).c_str(),
                Text(*watch.Painted()).c_str(), Text(final).c_str());
    return EXIT_SUCCESS;
}
