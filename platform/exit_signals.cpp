#include "exit_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace krandel {

namespace {

constexpr int kExitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Set before any handler is installed and kept open until every handler is gone.
int writeEnd = -1;

void WriteSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end, so a byte that does not fit is no loss.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = savedErrno;
}

void Ignore(int) {}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

bool IgnoredFromTheStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

ExitSignals::ExitSignals(std::function<void()> exit) : exit_(std::move(exit)) {
    int ends[2];
    // Without the pipe the signals keep their default, which ends the program unsaved.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char numbers[64];
        while (read(readEnd_, numbers, sizeof numbers) > 0) {
        }
        exit_();
    });
    for (const int signal : kExitSignals) {
        if (!IgnoredFromTheStart(signal)) {
            Handle(signal, WriteSignal);
        }
    }
}

ExitSignals::~ExitSignals() {
    if (readEnd_ < 0) {
        return;
    }
    // Ignored before the pipe closes, so that no handler writes to a closed or reused descriptor.
    for (const int signal : kExitSignals) {
        Handle(signal, SIG_IGN);
    }
    delete notifier_;
    close(readEnd_);
    close(std::exchange(writeEnd, -1));
}

// Caught rather than ignored: a program started from this one, such as the system information
// tool, would inherit an ignored SIGPIPE, but a caught one goes back to its default there.
void SurviveBrokenPipes() {
    Handle(SIGPIPE, Ignore);
}

} // namespace krandel
