#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace krandel {

// SIGTERM, SIGHUP and SIGINT (a session ending, a terminal closing, Ctrl+C) end the program the
// way File > Exit does, so that nothing it would save is lost. The handler only writes to a pipe,
// one of the few things safe inside it; the event loop reads the pipe and runs the given exit. A
// signal the program was started ignoring, as nohup starts it for SIGHUP, stays ignored.
class ExitSignals : public QObject {
public:
    explicit ExitSignals(std::function<void()> exit);
    // From here on the program is ending anyway, and the pipe goes.
    ~ExitSignals() override;
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    std::function<void()> exit_;
    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// A write to a pipe or socket whose reader has gone fails with EPIPE instead of killing the
// program.
void SurviveBrokenPipes();

} // namespace krandel
