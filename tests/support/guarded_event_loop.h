#pragma once

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <optional>

// The program's event loop under a guard that ends it should the program not, so that a hang
// fails its test in seconds rather than at the test runner's limit. The guard lives no longer
// than the run, so it cannot fire into a later test.
class GuardedEventLoop {
public:
    explicit GuardedEventLoop(std::chrono::milliseconds limit) : limit_(limit) {
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            endedByItself_ = false;
            // Unlike quit(), exit() cannot be refused by a window that will not close.
            QApplication::exit(1);
        });
    }

    // For a run of many steps, each of which gets the whole limit: called as each one starts.
    void Restart() { guard_.start(limit_); }

    // The program's exit status, or nothing when the guard had to end the loop.
    [[nodiscard]] std::optional<int> Run() {
        guard_.start(limit_);
        const int status = QApplication::exec();
        guard_.stop();
        return endedByItself_ ? std::optional<int>(status) : std::nullopt;
    }

private:
    std::chrono::milliseconds limit_;
    QTimer guard_;
    bool endedByItself_ = true;
};

// Runs the event loop until the program ends it, or for five seconds at the most.
[[nodiscard]] inline std::optional<int> RunEventLoop() {
    return GuardedEventLoop(std::chrono::seconds(5)).Run();
}
