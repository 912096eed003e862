#pragma once

#include <QByteArray>

namespace krandel {

// The standard deck's SVG text with clubs green and diamonds blue: their pips and corner
// indices, on every card of the suit; the court figures, pictures of their own, stay as drawn.
// Everything else is copied as it is. Empty when the text is not well-formed XML.
QByteArray FourColourSvg(const QByteArray& standardSvg);

} // namespace krandel
