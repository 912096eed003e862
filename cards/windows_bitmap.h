#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace krandel {

// Decodes the Windows bitmap forms a card picture comes in, straight into an opaque picture:
// 1, 4 and 8 bits a pixel with a palette, 4 and 8 bits packed in runs, 16, 24 and 32 bits, with
// the common 40-byte header or the later 108- and 124-byte ones. Anything else, every other
// picture format included, and every bitmap whose bytes do not describe each of its pixels, is
// turned away with the reason in whyNot. Nothing is allocated before the header has shown the
// picture to be of a size the game can show.
QImage ReadWindowsBitmap(QIODevice& file, QString& whyNot);

} // namespace krandel
