#include "ini_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace krandel {

namespace {

// Windows editors start a UTF-8 file with this mark; it belongs to the file, not to its first line.
constexpr QByteArrayView kByteOrderMark("\xef\xbb\xbf");

// One line of the text, without the '\n' that ends it, and where it starts in the text.
struct Line {
    QByteArrayView bytes;
    qsizetype start;
    bool lastInText;
};

// Calls visit with each line after the byte-order mark. A text that is empty or ends its last line
// ends with an empty line.
template <typename Visit>
void ForEachLine(QByteArrayView text, Visit visit) {
    qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (;;) {
        const qsizetype end = text.indexOf('\n', start);
        const bool last = end < 0;
        visit(Line{text.sliced(start, (last ? text.size() : end) - start), start, last});
        if (last) {
            return;
        }
        start = end + 1;
    }
}

// A line without the carriage return of a Windows line end.
QByteArrayView Content(QByteArrayView line) {
    return line.endsWith('\r') ? line.chopped(1) : line;
}

std::optional<QByteArrayView> SectionOf(QByteArrayView line) {
    const QByteArrayView trimmed = Content(line).trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        return trimmed.sliced(1, trimmed.size() - 2);
    }
    return std::nullopt;
}

std::optional<QByteArrayView> KeyOf(QByteArrayView line) {
    const qsizetype equals = line.indexOf('=');
    return equals > 0 ? std::optional(line.first(equals).trimmed()) : std::nullopt;
}

QByteArrayView ValueOf(QByteArrayView line) {
    const QByteArrayView content = Content(line);
    return content.sliced(content.indexOf('=') + 1).trimmed();
}

bool IsBlank(QByteArrayView line) {
    return Content(line).trimmed().isEmpty();
}

// Calls visit with each line that lies in the section, and says whether the section is there.
template <typename Visit>
bool ForEachLineIn(QByteArrayView text, QByteArrayView section, Visit visit) {
    bool found = false;
    bool inSection = false;
    ForEachLine(text, [&](const Line& line) {
        if (const auto name = SectionOf(line.bytes)) {
            inSection = *name == section;
            found = found || inSection;
            if (inSection) {
                visit(line, true);
            }
        } else if (inSection) {
            visit(line, false);
        }
    });
    return found;
}

// A line we add ends as the file's first line does, so that a Windows file stays one.
QByteArray LineEndOf(QByteArrayView text) {
    const qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const qsizetype end = text.indexOf('\n', start);
    return end > start && text[end - 1] == '\r' ? QByteArrayLiteral("\r") : QByteArray();
}

// A piece of the text taken out, and what goes in its place.
struct Edit {
    qsizetype at;
    qsizetype removed;
    QByteArray inserted;
};

QByteArray Applied(const QByteArray& text, std::vector<Edit> edits) {
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at < b.at; });
    QByteArray result;
    qsizetype growth = 0;
    for (const Edit& edit : edits) {
        growth += edit.inserted.size() - edit.removed;
    }
    result.reserve(text.size() + growth);
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        result.append(QByteArrayView(text).sliced(copied, edit.at - copied));
        result.append(edit.inserted);
        copied = edit.at + edit.removed;
    }
    result.append(QByteArrayView(text).sliced(copied));
    return result;
}

} // namespace

QHash<QByteArrayView, QByteArrayView> IniSection(QByteArrayView text, QByteArrayView section) {
    QHash<QByteArrayView, QByteArrayView> values;
    ForEachLineIn(text, section, [&values](const Line& line, bool isHeader) {
        if (!isHeader) {
            if (const auto key = KeyOf(line.bytes)) {
                values.insert(*key, ValueOf(line.bytes));
            }
        }
    });
    return values;
}

QByteArray WithIniValues(const QByteArray& text, QByteArrayView section, const IniValues& values) {
    // For each key, the last line that sets it.
    std::vector<std::optional<Line>> keyLines(values.size());
    // The line after which new keys go: blank lines at a section's end part it from the next one,
    // so new keys go above them.
    std::optional<Line> lastKept;
    const bool found = ForEachLineIn(text, section, [&](const Line& line, bool isHeader) {
        if (isHeader || !IsBlank(line.bytes)) {
            lastKept = line;
        }
        if (const auto key = isHeader ? std::nullopt : KeyOf(line.bytes)) {
            for (qsizetype index = 0; index < values.size(); ++index) {
                if (*key == values[index].first) {
                    keyLines[index] = line;
                }
            }
        }
    });

    const QByteArray cr = LineEndOf(text);
    std::vector<Edit> edits;
    QByteArray added;
    for (qsizetype index = 0; index < values.size(); ++index) {
        const auto& [key, value] = values[index];
        const auto givenAgain = [&key = key](const auto& later) { return later.first == key; };
        if (std::any_of(values.begin() + index + 1, values.end(), givenAgain)) {
            continue;
        }
        if (const std::optional<Line>& line = keyLines[index]) {
            // The key and the blanks before the value stay as they were written.
            const QByteArrayView content = Content(line->bytes);
            qsizetype valueStart = content.indexOf('=') + 1;
            while (valueStart < content.size() &&
                   (content[valueStart] == ' ' || content[valueStart] == '\t')) {
                ++valueStart;
            }
            edits.push_back({line->start + valueStart, content.size() - valueStart, value});
        } else {
            added += key + '=' + value + cr + '\n';
        }
    }
    if (added.isEmpty()) {
        return Applied(text, std::move(edits));
    }
    if (found) {
        if (lastKept->lastInText) {
            // The section's last line ends the text without a line end: the new lines follow it,
            // and the text still ends without one.
            added.chop(1);
            edits.push_back({text.size(), 0, '\n' + added});
        } else {
            edits.push_back({lastKept->start + lastKept->bytes.size() + 1, 0, added});
        }
        return Applied(text, std::move(edits));
    }
    // A new section at the end, apart from what goes before it by a blank line.
    const QByteArrayView body(text.startsWith(kByteOrderMark)
                                  ? QByteArrayView(text).sliced(kByteOrderMark.size())
                                  : QByteArrayView(text));
    QByteArray tail;
    if (!body.isEmpty()) {
        if (!body.endsWith('\n')) {
            tail += cr + '\n';
        }
        tail += cr + '\n';
    }
    tail += '[' + section.toByteArray() + ']' + cr + '\n' + added;
    return text + tail;
}

} // namespace krandel
