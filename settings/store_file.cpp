#include "store_file.h"

#include <QByteArrayView>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace krandel {

namespace {

// As many links as the system itself follows before it calls it a loop.
constexpr int kMostLinks = 40;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    int Get() const { return descriptor_; }
    // Some file systems report a failed write only here.
    bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}

// The file a name leads to through its links, which need not exist yet; nothing for a loop.
std::optional<QByteArray> FileBehindLinks(QByteArray path) {
    for (int link = 0; link < kMostLinks; ++link) {
        struct stat status {};
        if (lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.constData(), target.data(), target.size());
        if (length < 0 || length == target.size()) {
            return std::nullopt;
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    return std::nullopt;
}

// A temporary is named for the file it is to replace, a mark and six random letters, so that
// nothing a person would name a file can be taken for one.
const QByteArray kTemporaryMark = QByteArrayLiteral(".saving-");
constexpr qsizetype kTemporaryLetters = 6;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

QByteArray TemporaryName(const QByteArray& target) {
    // Not Qt's random generator: a save may run while the program ends, after Qt's own objects.
    QByteArray name = target + kTemporaryMark;
    for (qsizetype letter = 0; letter < kTemporaryLetters; ++letter) {
        name += kLetters[arc4random_uniform(sizeof kLetters - 1)];
    }
    return name;
}

bool IsTemporaryName(QByteArrayView name, const QByteArray& prefix) {
    if (name.size() != prefix.size() + kTemporaryLetters || !name.startsWith(prefix)) {
        return false;
    }
    const QByteArrayView letters = name.sliced(prefix.size());
    return std::all_of(letters.begin(), letters.end(), [](char letter) {
        return std::memchr(kLetters, letter, sizeof kLetters - 1) != nullptr;
    });
}

bool WriteAll(int descriptor, const QByteArray& text) {
    const char* next = text.constData();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0 && errno != EINTR) {
            return false;
        }
        if (written > 0) {
            next += written;
            left -= written;
        }
    }
    return true;
}

} // namespace

std::optional<QByteArray> ReadStoreFile(const QByteArray& fileName) {
    if (fileName.isEmpty()) {
        return std::nullopt;
    }
    struct stat status {};
    if (stat(fileName.constData(), &status) != 0) {
        // Only a file that is not there yet is an empty one; a loop of links is no file.
        return errno == ENOENT ? std::optional(QByteArray()) : std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Should a named pipe take the file's place meanwhile, it is refused rather than waited on.
    Descriptor file(open(fileName.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Read into one buffer the size the file says it is, then on for as long as it grows meanwhile:
    // a file of many megabytes is read at the disk's speed, without a copy.
    QByteArray text;
    text.resize(std::max<qsizetype>(status.st_size, 0) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == text.size()) {
            text.resize(text.size() * 2);
        }
        const ssize_t count =
            ::read(file.Get(), text.data() + got, static_cast<size_t>(text.size() - got));
        if (count == 0) {
            text.truncate(got);
            return text;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (count > 0) {
            got += count;
        }
    }
}

void ReplaceStoreFile(const QByteArray& fileName, const QByteArray& text) {
    const std::optional<QByteArray> target = FileBehindLinks(fileName);
    if (!target) {
        return;
    }
    struct stat old {};
    const bool exists = stat(target->constData(), &old) == 0;
    // A file made read-only stays as it is, even where its folder would let it be replaced.
    if (exists && (!S_ISREG(old.st_mode) ||
                   faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0)) {
        return;
    }
    // No folder is made here. The settings folder itself the lock has made; a link may lead to a
    // file that is not there yet, as editors let it, but not into a folder that is not there: that
    // folder may be on a disk not mounted at the moment, and one made now would hide beneath it,
    // or stand where its owner never asked for one.
    std::optional<QByteArray> temporary;
    Descriptor file(-1);
    for (int attempt = 0; attempt < 100 && file.Get() < 0; ++attempt) {
        temporary = TemporaryName(*target);
        file =
            Descriptor(open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.Get() < 0 && errno != EEXIST) {
            return;
        }
    }
    if (file.Get() < 0) {
        return;
    }
    // Every write is checked, and the bytes are on the disk before the name moves: a full disk
    // or a failing one leaves the old file as it was.
    const bool written = (!exists || fchmod(file.Get(), old.st_mode & 07777) == 0) &&
                         WriteAll(file.Get(), text) && fsync(file.Get()) == 0 && file.Close() &&
                         rename(temporary->constData(), target->constData()) == 0;
    if (!written) {
        unlink(temporary->constData());
        return;
    }
    // The new name itself survives a power cut only once the folder is on the disk too.
    const Descriptor folderHandle(
        open(FolderOf(*target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.Get() >= 0) {
        fsync(folderHandle.Get());
    }
}

void RemoveLeftTemporaries(const QByteArray& fileName) {
    const std::optional<QByteArray> target = FileBehindLinks(fileName);
    if (!target) {
        return;
    }
    const QByteArray folder = FolderOf(*target);
    DIR* listing = opendir(folder.constData());
    if (listing == nullptr) {
        return;
    }
    const QByteArray prefix = target->mid(target->lastIndexOf('/') + 1) + kTemporaryMark;
    while (const dirent* entry = readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (IsTemporaryName(name, prefix)) {
            // Only a file; whatever else bears such a name is not ours.
            struct stat status {};
            const QByteArray path = folder + '/' + name.toByteArray();
            if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
                unlink(path.constData());
            }
        }
    }
    closedir(listing);
}

bool MakeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (mkdir(part.constData(), 0777) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash < 0) {
            return true;
        }
    }
}

StoreLock::StoreLock(const QByteArray& fileName) {
    const QByteArray folder = fileName.left(fileName.lastIndexOf('/'));
    MakeFolders(folder);
    descriptor_ = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0) {
        close(std::exchange(descriptor_, -1));
    }
}

StoreLock::~StoreLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace krandel
