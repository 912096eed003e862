#include "ini_text.h"

#include <QList>

namespace krandel {

namespace {

// Windows editors start a UTF-8 file with this mark; it belongs to the file, not to its first line.
const QByteArray kByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

struct KeyLine {
    qsizetype index = -1;    // the line that sets the key, or -1
    qsizetype insertAt = -1; // where a new line for the key goes, or -1 without the section
};

// A line without the carriage return of a Windows line end.
QByteArray Content(const QByteArray& line) {
    return line.endsWith('\r') ? line.chopped(1) : line;
}

std::optional<QByteArray> SectionOf(const QByteArray& line) {
    const QByteArray trimmed = Content(line).trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        return trimmed.mid(1, trimmed.size() - 2);
    }
    return std::nullopt;
}

bool SetsKey(const QByteArray& line, const QByteArray& key) {
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && line.left(equals).trimmed() == key;
}

QList<QByteArray> LinesOf(const QByteArray& text) {
    return (text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text).split('\n');
}

// A line we add ends as the file's first line does, so that a Windows file stays one.
QByteArray LineEndOf(const QList<QByteArray>& lines) {
    return lines.size() > 1 && lines.first().endsWith('\r') ? QByteArrayLiteral("\r")
                                                            : QByteArray();
}

KeyLine FindKey(const QList<QByteArray>& lines, const QByteArray& section, const QByteArray& key) {
    KeyLine found;
    bool inSection = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (const auto name = SectionOf(lines[index])) {
            inSection = *name == section;
            if (inSection) {
                found.insertAt = index + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        // Blank lines at a section's end part it from the next one, so new keys go above them.
        if (!Content(lines[index]).trimmed().isEmpty()) {
            found.insertAt = index + 1;
        }
        if (SetsKey(lines[index], key)) {
            found.index = index;
        }
    }
    return found;
}

} // namespace

std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& section,
                                   const QByteArray& key) {
    const QList<QByteArray> lines = LinesOf(text);
    const KeyLine found = FindKey(lines, section, key);
    if (found.index < 0) {
        return std::nullopt;
    }
    const QByteArray line = Content(lines[found.index]);
    return line.mid(line.indexOf('=') + 1).trimmed();
}

QByteArray WithIniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                        const QByteArray& value) {
    QList<QByteArray> lines = LinesOf(text);
    const QByteArray cr = LineEndOf(lines);
    const KeyLine found = FindKey(lines, section, key);
    if (found.index >= 0) {
        // The key and the blanks before the value stay as they were written.
        QByteArray& line = lines[found.index];
        const QByteArray content = Content(line);
        qsizetype valueStart = content.indexOf('=') + 1;
        while (valueStart < content.size() &&
               (content[valueStart] == ' ' || content[valueStart] == '\t')) {
            ++valueStart;
        }
        line = content.left(valueStart) + value + (line.endsWith('\r') ? "\r" : "");
    } else if (found.insertAt >= 0) {
        lines.insert(found.insertAt, key + '=' + value + cr);
    } else {
        // A text that is empty or ends its last line splits into a last empty piece.
        if (!lines.last().isEmpty()) {
            lines.last() += cr;
            lines.append(QByteArray());
        }
        if (lines.size() > 1) {
            lines.insert(lines.size() - 1, cr);
        }
        lines.insert(lines.size() - 1, '[' + section + ']' + cr);
        lines.insert(lines.size() - 1, key + '=' + value + cr);
    }
    return (text.startsWith(kByteOrderMark) ? kByteOrderMark : QByteArray()) + lines.join('\n');
}

} // namespace krandel
