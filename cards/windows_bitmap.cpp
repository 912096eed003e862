/*
 * Reads a Windows bitmap from a device into an RGB32 QImage, refusing any file it cannot describe
 * completely. ReadWindowsBitmap has ReadForm parse the file header, an info header of 40, 108 or
 * 124 bytes, and then the palette or the channel masks into a Form. It then seeks to the pixel
 * offset and hands over to DecodeRows for plain rows or DecodeRuns for run-packed ones. Every
 * failure leaves a translated reason in whyNot and gives a null image, and a palette index beyond
 * the declared colour count fails the read.
 */
#include "windows_bitmap.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace krandel {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCommonInfoSize = 40;
// Far beyond any card, yet small enough that no size worked out from them can overflow.
constexpr qint64 kLargestSide = qint64{1} << 14;
// With each side at most 2^14 and at most 2^24 pixels, no row size, data size or pixel offset
// worked out below comes near the range of qint64.
constexpr qint64 kMostPixels = qint64{1} << 24;

// Alpha at full, ORed onto the SSE path's pixels so they match what qRgb gives on the scalar path.
constexpr QRgb kOpaque = 0xff000000;

// The values of the info header's compression field.
enum Compression : quint32 { kPlain = 0, kRuns8 = 1, kRuns4 = 2, kMasks = 3 };

QString NotABitmap() {
    return QCoreApplication::translate("CardPictures", "it is not a Windows bitmap");
}
QString UnknownForm() {
    return QCoreApplication::translate("CardPictures",
                                       "it is a kind of bitmap Krandel does not show");
}
QString NoCardSize() {
    return QCoreApplication::translate("CardPictures",
                                       "its header gives a size no card picture can have");
}
QString EndsEarly() {
    return QCoreApplication::translate("CardPictures",
                                       "the file ends before its last row of pixels");
}
QString RowsNotFilled() {
    return QCoreApplication::translate("CardPictures",
                                       "its packed rows do not fill the picture exactly");
}
QString MissingColour() {
    return QCoreApplication::translate("CardPictures",
                                       "a pixel names a colour its palette does not hold");
}

// Little-endian reads at a byte offset; the caller must already know the bytes reach that far.
quint32 U32(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 S32(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// One colour channel of a pixel with 16 or 32 bits: where it lies and how far to widen it to 8.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    int scale = 1;

    // For the 16-bit red mask 0x7c00: shift 10, scale 8, so the largest value, 31, widens to 248.
    int Of(quint32 pixel) const { return static_cast<int>((pixel & mask) >> shift) * scale; }
};

// A channel is a single run of at most 8 bits inside the pixel.
bool MakeChannel(quint32 mask, int bitsPerPixel, Channel& channel) {
    // A mask must be non-zero and lie inside the pixel's bits; at 32 bits the shift is skipped
    // because shifting by the full width is undefined.
    if (mask == 0 || (bitsPerPixel < 32 && mask >> bitsPerPixel != 0)) {
        return false;
    }
    const int shift = std::countr_zero(mask);
    const quint32 bits = mask >> shift;
    // bits & (bits + 1) is zero only for one unbroken run of ones: 0x1f & 0x20 is 0, while 0x5 &
    // 0x6 is 4 and fails.
    if ((bits & (bits + 1)) != 0 || bits > 0xff) {
        return false;
    }
    // The scale is 256 over the channel's range: 1 for 8 bits, 4 for 6, 8 for 5.
    channel = {mask, shift, 256 / static_cast<int>(bits + 1)};
    return true;
}

struct Form {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    quint32 compression = kPlain;
    // Room for the largest, 8-bit, palette; only the first `colours` entries are valid.
    std::array<QRgb, 256> palette{};
    int colours = 0;
    std::array<Channel, 3> channels{}; // red, green, blue
};

// Each depth allows plain rows and at most one other form: its own run packing for 4 and 8 bits,
// masks for 16 and 32.
bool KnownForm(int bitsPerPixel, quint32 compression) {
    switch (bitsPerPixel) {
    case 1:
    case 24:
        return compression == kPlain;
    case 4:
        return compression == kPlain || compression == kRuns4;
    case 8:
        return compression == kPlain || compression == kRuns8;
    case 16:
    case 32:
        return compression == kPlain || compression == kMasks;
    default:
        return false;
    }
}

bool Runs(const Form& form) {
    return form.compression == kRuns4 || form.compression == kRuns8;
}

// Reads the headers, masks and palette; leaves the file just past them.
bool ReadForm(QIODevice& file, Form& form, qint64& pixelsAt, QString& whyNot) {
    // The 14-byte file header and the info header's 4-byte size field, so that the rest of the
    // info header can be read at its exact length.
    QByteArray head = file.read(kFileHeaderSize + 4);
    if (head.size() < kFileHeaderSize + 4 || !head.startsWith("BM")) {
        whyNot = NotABitmap();
        return false;
    }
    const qint64 infoSize = U32(head, kFileHeaderSize);
    if (infoSize != kCommonInfoSize && infoSize != 108 && infoSize != 124) {
        whyNot = UnknownForm();
        return false;
    }
    head += file.read(infoSize - 4);
    if (head.size() < kFileHeaderSize + infoSize) {
        whyNot = EndsEarly();
        return false;
    }
    // Fields at fixed offsets from the file start: the pixel offset at 10, width 18, height 22,
    // planes 26, depth 28, compression 30.
    pixelsAt = U32(head, 10);
    form.width = S32(head, 18);
    form.height = S32(head, 22);
    form.bitsPerPixel = U16(head, 28);
    form.compression = U32(head, 30);
    // The plane count must be exactly 1.
    if (U16(head, 26) != 1 || !KnownForm(form.bitsPerPixel, form.compression)) {
        whyNot = UnknownForm();
        return false;
    }
    // A negative height means the rows are stored top first; run-packed pictures are only taken
    // bottom first.
    form.topDown = form.height < 0;
    form.height = std::abs(form.height);
    if (form.topDown && Runs(form)) {
        whyNot = UnknownForm();
        return false;
    }
    // The product is only formed once both sides are bounded, so it cannot overflow.
    if (form.width < 1 || form.width > kLargestSide || form.height < 1 ||
        form.height > kLargestSide || form.width * form.height > kMostPixels) {
        whyNot = NoCardSize();
        return false;
    }

    if (form.bitsPerPixel <= 8) {
        // Colours used; zero means all 2^bits, so a 4-bit file with 0 reads 16 entries, 64 bytes.
        const quint32 colours = U32(head, 46);
        const quint32 most = 1U << form.bitsPerPixel;
        if (colours > most) {
            whyNot = UnknownForm();
            return false;
        }
        form.colours = static_cast<int>(colours == 0 ? most : colours);
        const QByteArray palette = file.read(form.colours * 4);
        if (palette.size() < form.colours * 4) {
            whyNot = EndsEarly();
            return false;
        }
        for (int i = 0; i < form.colours; ++i) {
            const auto* entry = reinterpret_cast<const uchar*>(palette.constData()) + i * 4;
            // Entries are stored blue, green, red, then a byte that is ignored.
            form.palette[i] = qRgb(entry[2], entry[1], entry[0]);
        }
    } else {
        // Without masks in the file, 32 bits use 8-8-8 and 16 bits use 5-5-5.
        std::array<quint32, 3> masks{0x00ff0000, 0x0000ff00, 0x000000ff};
        if (form.bitsPerPixel == 16) {
            masks = {0x7c00, 0x03e0, 0x001f};
        }
        if (form.compression == kMasks) {
            QByteArray given;
            // After a 40-byte header the three masks follow it in the file; the longer headers
            // hold them inside, from byte 40, with the alpha mask fourth.
            if (infoSize == kCommonInfoSize) {
                given = file.read(12);
            } else {
                given = head.mid(kFileHeaderSize + kCommonInfoSize, 16);
                // Transparency has no place on the table.
                if (U32(given, 12) != 0) {
                    whyNot = UnknownForm();
                    return false;
                }
            }
            // Only the read from the file can come up short; the longer headers were read whole.
            if (given.size() < 12) {
                whyNot = EndsEarly();
                return false;
            }
            masks = {U32(given, 0), U32(given, 4), U32(given, 8)};
        }
        for (int i = 0; i < 3; ++i) {
            if (!MakeChannel(masks[i], form.bitsPerPixel, form.channels[i])) {
                whyNot = UnknownForm();
                return false;
            }
        }
    }
    // The pixels may not start inside what was just parsed, nor past the end of the file.
    if (pixelsAt < file.pos() || pixelsAt > file.size()) {
        whyNot = QCoreApplication::translate("CardPictures",
                                             "its header places its pixels outside the file");
        return false;
    }
    return true;
}

// Looks up a palette index, which must name one of the palette's colours.
class Palette {
public:
    // Keeps a reference to the Form's array, so it must not outlive that Form.
    explicit Palette(const Form& form) : colours_(form.palette), count_(form.colours) {}

    bool Colour(int index, QRgb& colour) const {
        // Indices come from masked bits or whole bytes and are never negative; in an 8-bit file
        // declaring 200 colours, index 230 fails.
        if (index >= count_) {
            return false;
        }
        colour = colours_[index];
        return true;
    }

private:
    const std::array<QRgb, 256>& colours_;
    int count_;
};

// `in` holds one padded row and `out` has room for width pixels.
bool DecodeRow(const Form& form, const Palette& palette, const uchar* in, QRgb* out) {
    const qint64 width = form.width;
    switch (form.bitsPerPixel) {
    case 24: {
        // The game's own cards take this path, so it is the one worth making fast.
        qint64 x = 0;
#if defined(__SSE2__)
        // Four pixels from a sixteen-byte load, which must stay inside the row's own bytes.
        const __m128i lowThree = _mm_set1_epi32(0x00ffffff);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
        // The load reads 16 bytes from pixel x, reaching into pixel x + 5, hence the bound. At
        // width 73 the vector loop covers pixels 0 to 67 and the loop below covers 68 to 72.
        for (; x + 6 <= width; x += 4, in += 12) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            // Shifting by 3, 6 and 9 bytes brings each pixel's blue byte to the start of a lane.
            // The unpacks gather the four pixels into four lanes, each carrying the next pixel's
            // blue in its top byte, which lowThree clears. Blue, green, red in memory is already
            // the low three bytes of a little-endian QRgb.
            const __m128i first = _mm_unpacklo_epi32(bytes, _mm_srli_si128(bytes, 3));
            const __m128i second =
                _mm_unpacklo_epi32(_mm_srli_si128(bytes, 6), _mm_srli_si128(bytes, 9));
            const __m128i pixels = _mm_unpacklo_epi64(first, second);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_or_si128(_mm_and_si128(pixels, lowThree), opaque));
        }
#endif
        for (; x < width; ++x, in += 3) {
            out[x] = qRgb(in[2], in[1], in[0]);
        }
        return true;
    }
    case 16:
    case 32: {
        const auto& [red, green, blue] = form.channels;
        const bool wide = form.bitsPerPixel == 32;
        for (qint64 x = 0; x < width; ++x) {
            // 16-bit pixels are 2 little-endian bytes, 32-bit ones 4.
            const quint32 pixel = wide ? qFromLittleEndian<quint32>(in + x * 4)
                                       : qFromLittleEndian<quint16>(in + x * 2);
            out[x] = qRgb(red.Of(pixel), green.Of(pixel), blue.Of(pixel));
        }
        return true;
    }
    default: {
        const int bits = form.bitsPerPixel;
        const int perByte = 8 / bits;
        const int mask = (1 << bits) - 1;
        for (qint64 x = 0; x < width; ++x) {
            // The leftmost pixel sits in the byte's high bits: at 4 bits even x shifts by 4 and
            // odd x by 0; at 1 bit x % 8 == 0 shifts by 7.
            const int shift = 8 - bits * (1 + static_cast<int>(x % perByte));
            if (!palette.Colour((in[x / perByte] >> shift) & mask, out[x])) {
                return false;
            }
        }
        return true;
    }
    }
}

bool DecodeRows(QIODevice& file, const Form& form, QImage& image, QString& whyNot) {
    // Rows are padded to whole 4-byte words: width 73 at 24 bits gives (1752 + 31) / 32 * 4 = 220
    // bytes, of which 219 hold pixels.
    const qint64 rowBytes = (form.width * form.bitsPerPixel + 31) / 32 * 4;
    const qint64 size = rowBytes * form.height;
    const QByteArray rows = file.read(size);
    if (rows.size() < size) {
        whyNot = EndsEarly();
        return false;
    }
    const Palette palette(form);
    const auto* in = reinterpret_cast<const uchar*>(rows.constData());
    uchar* const lines = image.bits();
    for (qint64 y = 0; y < form.height; ++y, in += rowBytes) {
        // Bottom-first files store the picture's last line first.
        const qint64 line = form.topDown ? y : form.height - 1 - y;
        auto* out = reinterpret_cast<QRgb*>(lines + line * image.bytesPerLine());
        if (!DecodeRow(form, palette, in, out)) {
            whyNot = MissingColour();
            return false;
        }
    }
    return true;
}

// Rows packed in runs. Every row must be filled to its end and every row must be there: the
// format's jumps, and rows ended early, would leave pixels that no byte describes.
bool DecodeRuns(QIODevice& file, const Form& form, QImage& image, QString& whyNot) {
    // Two bytes a pixel, and two to end each row, is the most any encoder needs.
    const qint64 most = 2 * (form.width + 1) * form.height + 2;
    // An upper bound, not an exact size: a stream that completes within fewer bytes is accepted.
    // Width 73 and height 10 allow 2 * 74 * 10 + 2 = 1482 bytes.
    const QByteArray packed = file.read(most);
    const auto* in = reinterpret_cast<const uchar*>(packed.constData());
    const qint64 end = packed.size();
    const bool nibbles = form.compression == kRuns4;
    const Palette palette(form);

    qint64 at = 0;
    qint64 x = 0;
    qint64 y = 0;
    // Run-packed pictures are bottom first, so decoding starts on the image's last line.
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(form.height - 1));
    // The index of the n-th pixel of a run drawn from the given byte.
    const auto index = [nibbles](uchar byte, qint64 n) {
        // In 4-bit runs the two nibbles alternate, high first: byte 0x3a over 5 pixels gives 3, a,
        // 3, a, 3.
        return nibbles ? (n % 2 == 0 ? byte >> 4 : byte & 0x0f) : byte;
    };
    while (y < form.height) {
        if (at + 2 > end) {
            whyNot = EndsEarly();
            return false;
        }
        // A pair of bytes: a non-zero count repeats the value; a zero count makes the value an
        // escape.
        const qint64 count = in[at];
        const uchar value = in[at + 1];
        at += 2;
        if (count > 0) {
            if (x + count > form.width) {
                whyNot = RowsNotFilled();
                return false;
            }
            for (qint64 n = 0; n < count; ++n) {
                if (!palette.Colour(index(value, n), row[x + n])) {
                    whyNot = MissingColour();
                    return false;
                }
            }
            x += count;
        } else if (value == 0 || value == 1) { // end of the row, or of the picture
            // An end-of-row on the last row also ends the loop, since y then reaches the height;
            // an end-of-picture is accepted only after the last row.
            if (x != form.width || (value == 1 && y + 1 != form.height)) {
                whyNot = RowsNotFilled();
                return false;
            }
            x = 0;
            if (++y < form.height) {
                row = reinterpret_cast<QRgb*>(image.scanLine(form.height - 1 - y));
            }
        } else if (value == 2) {
            // Value 2 is the format's jump, which would skip pixels.
            whyNot = RowsNotFilled();
            return false;
        } else { // a stretch of single pixels, padded to whole 16-bit words
            const qint64 length = value;
            // Literal pixels take whole bytes, or half bytes at 4 bits. Padding to an even count
            // of bytes means 5 nibbles use 3 bytes and advance 4; 3 bytes at 8 bits also advance
            // 4.
            const qint64 bytes = nibbles ? (length + 1) / 2 : length;
            if (x + length > form.width) {
                whyNot = RowsNotFilled();
                return false;
            }
            if (at + bytes > end) {
                whyNot = EndsEarly();
                return false;
            }
            for (qint64 n = 0; n < length; ++n) {
                const uchar byte = in[at + (nibbles ? n / 2 : n)];
                if (!palette.Colour(index(byte, n), row[x + n])) {
                    whyNot = MissingColour();
                    return false;
                }
            }
            x += length;
            at += (bytes + 1) / 2 * 2;
        }
    }
    return true;
}

} // namespace

QImage ReadWindowsBitmap(QIODevice& file, QString& whyNot) {
    Form form;
    qint64 pixelsAt = 0;
    // The offset may leave a gap after the palette, so the pixels are sought rather than read
    // next.
    if (!ReadForm(file, form, pixelsAt, whyNot) || !file.seek(pixelsAt)) {
        return {};
    }
    // The casts hold because each side is at most 2^14.
    QImage image(static_cast<int>(form.width), static_cast<int>(form.height), QImage::Format_RGB32);
    // A failed allocation gives a null image.
    if (image.isNull()) {
        whyNot = QCoreApplication::translate("CardPictures", "there is not enough memory for it");
        return {};
    }
    const bool decoded =
        Runs(form) ? DecodeRuns(file, form, image, whyNot) : DecodeRows(file, form, image, whyNot);
    return decoded ? image : QImage();
}

} // namespace krandel
