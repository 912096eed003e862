#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>

namespace krandel {

// The text of an INI file: sections headed "[Name]" and "key=value" lines under them. A key set
// more than once counts by its last line, as INI readers take it. Both functions go through the
// text once, whatever its size, and copy no line of it: a settings file that grew to many
// megabytes is read and changed at the speed the disk gives it.

// Every key the section sets, with its value, each without the blanks around it. The views
// point into the text, which must outlive them.
QHash<QByteArrayView, QByteArrayView> IniSection(QByteArrayView text, QByteArrayView section);

// The text with each key's value replaced, or with a line for it added to the end of the section
// (a new section at the end of the text when there is none), in the order given. Every other byte
// stays as it was, whatever the rest of the text holds. A key given twice takes the later value.
using IniValues = QList<QPair<QByteArray, QByteArray>>;
QByteArray WithIniValues(const QByteArray& text, QByteArrayView section, const IniValues& values);

} // namespace krandel
