#pragma once

#include <QByteArray>
#include <optional>

namespace krandel {

// The text of an INI file: sections headed "[Name]" and "key=value" lines under them. Both
// functions look only at the lines of one key in one section; a key set more than once counts by
// its last line, as INI readers take it.

// The key's value, without the blanks around it; nothing when the section lacks the key.
std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& section,
                                   const QByteArray& key);

// The text with the key's value replaced, or with a line for it added to the end of the section
// (a new section at the end of the text when there is none). Every other byte stays as it was,
// whatever the rest of the text holds.
QByteArray WithIniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                        const QByteArray& value);

} // namespace krandel
