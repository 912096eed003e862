#include "deck_renderer.h"

#include "deck_pictures.h"
#include "four_colour.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <zlib.h>

namespace krandel {

namespace {

// Larger than any deck installed (the largest, Dondorf, unpacks to about 12 MB), small enough
// that a file posing as a deck cannot exhaust the memory.
constexpr qsizetype kLargestSvg = qsizetype{64} << 20;

// An SVG file's text, unpacked when it is gzipped as .svgz files are.
QByteArray SvgText(const QString& svgFile) {
    QFile file(svgFile);
    if (!QFileInfo(svgFile).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray packed = file.read(kLargestSvg);
    if (!packed.startsWith("\x1f\x8b")) {
        return packed;
    }
    z_stream stream{};
    // 16 on top of the window size asks zlib for a gzip header.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray text;
    int status = Z_OK;
    while (status == Z_OK && text.size() < kLargestSvg) {
        constexpr qsizetype kChunk = 256 * 1024;
        const qsizetype before = text.size();
        text.resize(before + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + before);
        stream.avail_out = static_cast<uInt>(kChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        text.resize(before + kChunk - static_cast<qsizetype>(stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? text : QByteArray();
}

} // namespace

DeckRenderer::DeckRenderer(const QString& svgFile, bool fourColour)
    : svg_(std::make_unique<QSvgRenderer>()) {
    const QByteArray text = SvgText(svgFile);
    if (!text.isEmpty()) {
        svg_->load(fourColour ? FourColourSvg(text) : text);
    }
    whole_ =
        svg_->isValid() && std::ranges::all_of(DeckPictures(), [this](const DeckPicture& picture) {
            return svg_->elementExists(QString::fromStdString(picture.elementId));
        });
}

DeckRenderer::~DeckRenderer() = default;

QImage DeckRenderer::Render(const std::string& elementId, QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg_->render(&painter, QString::fromStdString(elementId), QRectF(QPointF(), QSizeF(size)));
    return image;
}

} // namespace krandel
