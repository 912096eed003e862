// Card bitmaps as they may come from a damaged disk, a half-copied folder or a hostile hand: the
// decoder reads each one or turns it away with a reason, never more.
#include "windows_bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly)) {
        std::abort();
    }
    QString whyNot;
    const QImage picture = krandel::ReadWindowsBitmap(file, whyNot);
    // A picture comes back whole and opaque, or not at all and with its reason.
    if (picture.isNull() == whyNot.isEmpty() || (!picture.isNull() && picture.hasAlphaChannel())) {
        std::abort();
    }
    return 0;
}
