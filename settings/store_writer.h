#pragma once

#include <QByteArray>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace krandel {

// The one thread of a run that changes the settings file, shared by every store that keeps its
// values there. The file is written whole, and a file grown to many megabytes, or a slow or busy
// disk, takes its time: the windows hand their changes over and go on at once, so the table never
// waits on the disk. A thread rather than the event loop, because the write itself blocks.
//
// Each change is made under the store's lock on the file as it is on the disk at that moment, so
// that copies of the game running at once keep each other's changes. The changes handed over while
// a write is under way, or within a moment of each other, are made together: the file is read and
// written once for them all, however many there are.
class StoreWriter {
public:
    // Given the file's text, or nothing when it cannot be read, and changes it in place. Called
    // on the writer's thread.
    using Change = std::function<void(std::optional<QByteArray>& text)>;

    // The writer of the named file, made when the first store of the run asks for it and gone
    // with the last.
    static std::shared_ptr<StoreWriter> For(const QByteArray& fileName);

    explicit StoreWriter(QByteArray fileName);
    // Every change handed over is in the file before the writer goes.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // The file's text as this run knows it: read when first asked for, which is at start-up,
    // and from then on as the last write left it. Nothing when the file cannot be read.
    std::optional<QByteArray> KnownText();

    // Returns at once; the change is made on the writer's thread.
    void Hand(Change change);
    // Returns once every change handed over so far has been made, or found impossible.
    void Finish();

    // Finishes every writer there is: the program is ending by a way that skips its destructors.
    static void FinishAll();

private:
    void Run();
    void Write(std::vector<Change> changes);

    const QByteArray fileName_;
    std::mutex mutex_;
    std::condition_variable handed_;
    std::condition_variable made_;
    std::vector<Change> waiting_;
    std::uint64_t handedCount_ = 0;
    std::uint64_t madeCount_ = 0;
    int finishing_ = 0; // callers waiting in Finish
    bool ending_ = false;
    std::optional<std::optional<QByteArray>> known_;
    std::thread thread_;
};

} // namespace krandel
