#pragma once

#include "deck_choice.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <string>

namespace krandel {

class DeckDrawing;

// The folder the card pictures rendered for this user are kept in: "krandel" in
// $XDG_CACHE_HOME, or in ~/.cache where that is not set to an absolute path. Empty without a
// home folder.
QString CardCacheFolder();

// Removes the least recently rendered folders of the cache until what it holds comes to no more
// than the limit, in bytes; the folder to keep stays whatever its size. Only what Krandel writes
// is removed, and a folder only once that leaves it empty.
void PruneCardCache(const QString& cache, const QString& keep, qint64 limit);

// One deck's pictures at one size in device pixels, rendered from its SVG into the cache folder
// once and read back by the same strict loader as the shipped bitmaps. Each size of each deck has
// a folder of its own, "<deck>/<width>x<height>", whose stamp names the deck, its SVG file, that
// file's size and time and the pictures' size; the stamp is written last. A folder whose stamp
// does not match, or holding a picture the loader turns away or of another size, is rendered
// again, so a damaged or stale cache is never shown. The least recently rendered folders go once
// the cache grows beyond a limit.
class RenderedDeck {
public:
    RenderedDeck(Deck deck, QSize size);
    ~RenderedDeck();
    RenderedDeck(const RenderedDeck&) = delete;
    RenderedDeck& operator=(const RenderedDeck&) = delete;

    // One picture by its file name ("Jclubs.bmp"). Where the cache cannot be written the
    // picture is drawn for this table alone. Null when the deck cannot be drawn at all.
    QImage Load(const std::string& name);

    // The folder this deck and size are kept in; empty without a cache folder.
    const QString& Folder() const { return folder_; }

private:
    QString Stamp() const;
    bool StampMatches() const;
    bool RenderIntoCache();
    QImage ReadFromCache(const std::string& name) const;
    QImage Draw(const std::string& name);
    const DeckDrawing* Drawing();

    Deck deck_;
    QSize size_;
    QString folder_;
    bool checked_ = false;
    bool renderedNow_ = false;
    bool drawingOpened_ = false;
    std::unique_ptr<DeckDrawing> drawing_; // none for a deck that cannot be drawn
};

} // namespace krandel
