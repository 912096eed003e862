#include "store_writer.h"

#include "store_file.h"

#include <chrono>
#include <map>
#include <unistd.h>
#include <utility>

namespace krandel {

namespace {

// How long the writer lets changes gather before it reads and writes the file, unless a caller is
// waiting for them: what handed them over, a New Game say, has its window built and drawn by then
// without the writer taking its processor and its memory, and changes that follow close on each
// other are made in one write.
constexpr std::chrono::milliseconds kGathering{200};

struct Writers {
    std::mutex mutex;
    std::map<QByteArray, std::weak_ptr<StoreWriter>> byFile;
};

// Never destroyed: a program ending through exit() still finishes its writers, after the
// destructors of other statics may already have run.
Writers& AllWriters() {
    static auto* writers = new Writers;
    return *writers;
}

QByteArray FolderOf(const QByteArray& fileName) {
    return fileName.left(fileName.lastIndexOf('/'));
}

} // namespace

std::shared_ptr<StoreWriter> StoreWriter::For(const QByteArray& fileName) {
    Writers& writers = AllWriters();
    const std::lock_guard guard(writers.mutex);
    std::weak_ptr<StoreWriter>& entry = writers.byFile[fileName];
    std::shared_ptr<StoreWriter> writer = entry.lock();
    if (!writer) {
        writer = std::make_shared<StoreWriter>(fileName);
        entry = writer;
    }
    return writer;
}

void StoreWriter::FinishAll() {
    std::vector<std::shared_ptr<StoreWriter>> alive;
    {
        Writers& writers = AllWriters();
        const std::lock_guard guard(writers.mutex);
        for (const auto& [fileName, entry] : writers.byFile) {
            if (std::shared_ptr<StoreWriter> writer = entry.lock()) {
                alive.push_back(std::move(writer));
            }
        }
    }
    for (const std::shared_ptr<StoreWriter>& writer : alive) {
        writer->Finish();
    }
}

StoreWriter::StoreWriter(QByteArray fileName)
    : fileName_(std::move(fileName)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard guard(mutex_);
        ending_ = true;
    }
    handed_.notify_one();
    thread_.join();
}

std::optional<QByteArray> StoreWriter::KnownText() {
    std::unique_lock lock(mutex_);
    if (!known_) {
        // Read without the lock of the writer's thread held, which may be writing meanwhile.
        lock.unlock();
        std::optional<QByteArray> text = ReadStoreFile(fileName_);
        lock.lock();
        if (!known_) {
            known_ = std::move(text);
        }
    }
    return *known_;
}

void StoreWriter::Hand(Change change) {
    {
        const std::lock_guard guard(mutex_);
        waiting_.push_back(std::move(change));
        ++handedCount_;
    }
    handed_.notify_one();
}

void StoreWriter::Finish() {
    std::unique_lock lock(mutex_);
    const std::uint64_t handed = handedCount_;
    ++finishing_;
    handed_.notify_one();
    made_.wait(lock, [&] { return madeCount_ >= handed; });
    --finishing_;
}

void StoreWriter::Run() {
    // A save killed before it could rename its temporary left it behind; the next start removes
    // it. Looked for only where the settings folder is there already, so that a run that saves
    // nothing makes no folder.
    if (const QByteArray folder = FolderOf(fileName_);
        !folder.isEmpty() && access(folder.constData(), F_OK) == 0) {
        const StoreLock lock(fileName_);
        if (lock.Held()) {
            RemoveLeftTemporaries(fileName_);
        }
    }
    for (;;) {
        std::vector<Change> changes;
        {
            std::unique_lock lock(mutex_);
            handed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
            if (waiting_.empty()) {
                return;
            }
            handed_.wait_for(lock, kGathering, [this] { return finishing_ > 0 || ending_; });
            changes.swap(waiting_);
        }
        const auto made = changes.size();
        Write(std::move(changes));
        {
            const std::lock_guard guard(mutex_);
            madeCount_ += made;
        }
        made_.notify_all();
    }
}

void StoreWriter::Write(std::vector<Change> changes) {
    const StoreLock lock(fileName_);
    if (lock.Held()) {
        RemoveLeftTemporaries(fileName_);
    }
    std::optional<QByteArray> text = ReadStoreFile(fileName_);
    const std::optional<QByteArray> before = text;
    for (const Change& change : changes) {
        change(text);
    }
    if (text && text != before) {
        ReplaceStoreFile(fileName_, *text);
    }
    const std::lock_guard guard(mutex_);
    known_ = std::move(text);
}

} // namespace krandel
