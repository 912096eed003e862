#include "rendered_deck.h"

#include "card_decks.h"
#include "card_loader.h"
#include "deck_drawing.h"
#include "deck_pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <utility>
#include <vector>

namespace krandel {

namespace {

constexpr char kStampName[] = "stamp";
// Raised whenever the pictures come out differently for the same deck and size, so that what
// an earlier version rendered is rendered anew.
constexpr char kStampHeading[] = "Krandel card pictures 1";
// A few decks at several zooms; a deck at 300 % on a high-density screen alone is about 40 MB.
constexpr qint64 kLargestCache = qint64{160} << 20;

QString FromBytes(const QByteArray& path) {
    return QFile::decodeName(path);
}

QString AbsolutePathIn(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.startsWith('/') ? FromBytes(value) : QString();
}

// Each deck's folder in the cache. The installed decks' names are plain folder names
// (IsPlainDeckName) and all begin with "deck-", so none can be taken for the two of Krandel's own.
QString DeckFolderName(const Deck& deck) {
    if (deck.fourColour) {
        return QStringLiteral("four-colour");
    }
    if (deck.IsStandard()) {
        return QStringLiteral("standard");
    }
    return QStringLiteral("deck-") + deck.name;
}

QString SizeFolderName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QStringList OwnFileNames() {
    QStringList names{QLatin1String(kStampName)};
    for (const DeckPicture& picture : DeckPictures()) {
        names.append(QString::fromStdString(picture.fileName));
    }
    return names;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WriteBitmap(const QString& path, const QImage& image) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, "bmp");
    return writer.write(image) && file.commit();
}

// Removes a rendered folder by the files Krandel writes into it, never by whatever else it holds.
void RemoveRendered(const QString& folder) {
    QDir dir(folder);
    for (const QString& name : OwnFileNames()) {
        dir.remove(name);
    }
    QDir().rmdir(folder);
}

struct CachedFolder {
    QString path;
    QDateTime rendered;
    qint64 bytes = 0;
};

} // namespace

void PruneCardCache(const QString& cache, const QString& keep, qint64 limit) {
    std::vector<CachedFolder> folders;
    qint64 total = 0;
    const QDir root(cache);
    for (const QString& deck : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir deckDir(root.filePath(deck));
        for (const QString& size : deckDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir sizeDir(deckDir.filePath(size));
            const QFileInfo stamp(sizeDir.filePath(QLatin1String(kStampName)));
            if (!stamp.isFile()) {
                continue;
            }
            CachedFolder folder{sizeDir.path(), stamp.lastModified(), 0};
            for (const QFileInfo& file : sizeDir.entryInfoList(QDir::Files)) {
                folder.bytes += file.size();
            }
            total += folder.bytes;
            folders.push_back(std::move(folder));
        }
    }
    std::ranges::sort(folders, {}, &CachedFolder::rendered);
    for (const CachedFolder& folder : folders) {
        if (total <= limit) {
            break;
        }
        if (QDir(folder.path) != QDir(keep)) {
            RemoveRendered(folder.path);
            // The deck's folder too, once it holds no size at all.
            root.rmdir(QFileInfo(QFileInfo(folder.path).path()).fileName());
            total -= folder.bytes;
        }
    }
}

QString CardCacheFolder() {
    QString cacheHome = AbsolutePathIn("XDG_CACHE_HOME");
    if (cacheHome.isEmpty()) {
        const QString home = AbsolutePathIn("HOME");
        if (home.isEmpty()) {
            return {};
        }
        cacheHome = home + QStringLiteral("/.cache");
    }
    return cacheHome + QStringLiteral("/krandel");
}

RenderedDeck::RenderedDeck(Deck deck, QSize size) : deck_(std::move(deck)), size_(size) {
    if (const QString cache = CardCacheFolder(); !cache.isEmpty()) {
        folder_ = cache + QLatin1Char('/') + DeckFolderName(deck_) + QLatin1Char('/') +
                  SizeFolderName(size_);
    }
}

RenderedDeck::~RenderedDeck() = default;

QString RenderedDeck::Stamp() const {
    const QFileInfo svg(deck_.svgFile);
    return QStringLiteral("%1\ndeck %2\nsvg %3\nsvg bytes %4\nsvg modified %5\nsize %6\n")
        .arg(QLatin1String(kStampHeading), deck_.name, svg.absoluteFilePath())
        .arg(svg.size())
        .arg(svg.lastModified().toMSecsSinceEpoch())
        .arg(SizeFolderName(size_));
}

bool RenderedDeck::StampMatches() const {
    QFile stamp(folder_ + QLatin1Char('/') + QLatin1String(kStampName));
    if (!QFileInfo(stamp).isFile() || !stamp.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray expected = Stamp().toUtf8();
    return stamp.read(expected.size() + 1) == expected;
}

// Opened only when something has to be drawn: reading a large deck's SVG takes a while.
const DeckDrawing* RenderedDeck::Drawing() {
    if (!drawingOpened_) {
        drawingOpened_ = true;
        drawing_ = OpenDeckDrawing(deck_.svgFile, deck_.fourColour);
        if (drawing_ && !drawing_->IsWhole()) {
            drawing_.reset();
        }
    }
    return drawing_.get();
}

// The stamp goes first and comes back last, so that another copy of Krandel reading the folder
// meanwhile renders for itself rather than trusting half a deck.
bool RenderedDeck::RenderIntoCache() {
    renderedNow_ = true;
    if (folder_.isEmpty() || Drawing() == nullptr) {
        return false;
    }
    QDir folder(folder_);
    folder.remove(QLatin1String(kStampName));
    if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    for (const DeckPicture& picture : DeckPictures()) {
        if (!WriteBitmap(folder.filePath(QString::fromStdString(picture.fileName)),
                         Drawing()->Render(picture.elementId, size_))) {
            return false;
        }
    }
    if (!WriteWhole(folder.filePath(QLatin1String(kStampName)), Stamp().toUtf8())) {
        return false;
    }
    PruneCardCache(CardCacheFolder(), folder_, kLargestCache);
    return true;
}

QImage RenderedDeck::ReadFromCache(const std::string& name) const {
    QString whyNot;
    QImage image =
        ReadCardPicture(folder_ + QLatin1Char('/') + QString::fromStdString(name), whyNot);
    return image.size() == size_ ? image : QImage();
}

QImage RenderedDeck::Draw(const std::string& name) {
    const std::string element = DeckElementOf(name);
    if (element.empty() || Drawing() == nullptr) {
        return {};
    }
    return Drawing()->Render(element, size_);
}

QImage RenderedDeck::Load(const std::string& name) {
    if (!folder_.isEmpty()) {
        if (!checked_) {
            checked_ = true;
            if (!StampMatches()) {
                RenderIntoCache();
            }
        }
        if (QImage cached = ReadFromCache(name); !cached.isNull()) {
            return cached;
        }
        if (!renderedNow_ && RenderIntoCache()) {
            if (QImage cached = ReadFromCache(name); !cached.isNull()) {
                return cached;
            }
        }
    }
    return Draw(name);
}

} // namespace krandel
