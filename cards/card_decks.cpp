/*
 * Finds card decks in the card-deck folders by reading each deck folder's index.desktop. The
 * entries of its [KDE Backdeck] group give a title in the asked language and the name of an SVG
 * file, which must lie in that same folder. IsPlainDeckName checks both folder names and SVG names
 * before they become part of a path. InstalledDecks goes through every folder, while
 * FindInstalledDeck looks only under one given name. Both pass over a deck whose index gives no
 * title or no usable SVG file.
 */
#include "card_decks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace krandel {

namespace {

// Far more than any deck's description, which is a few kilobytes of titles in many languages.
constexpr qint64 kLongestIndex = 256 * 1024;
constexpr qsizetype kLongestName = 100;

// The keys of the index's [KDE Backdeck] group, such as "Name[de]" and "SVG".
QHash<QString, QString> IndexEntries(const QString& indexFile) {
    QHash<QString, QString> entries;
    // A named pipe would wait for a writer that may never come.
    if (!QFileInfo(indexFile).isFile()) {
        return entries;
    }
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    // Only the first kLongestIndex bytes are read, and anything past them is ignored. Each header
    // line switches the group, so entries count only between "[KDE Backdeck]" and the next header.
    const QStringList lines = QString::fromUtf8(file.read(kLongestIndex)).split(QLatin1Char('\n'));
    bool inDeckGroup = false;
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDeckGroup = line == QLatin1String("[KDE Backdeck]");
        } else if (const qsizetype equals = line.indexOf(QLatin1Char('='));
                   inDeckGroup && equals > 0) {
            // The line splits at its first '=', so a value may itself hold '='. A line starting
            // with '=' has no key and is dropped, and a repeated key keeps its last value.
            entries.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return entries;
}

QString Title(const QHash<QString, QString>& entries, const QString& language) {
    // For "pt_BR" the keys tried are Name[pt_BR], Name[pt] and Name, in that order. For "de" the
    // first two are the same key, so it is looked up twice.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    for (const QString& key : {QStringLiteral("Name[%1]").arg(language),
                               QStringLiteral("Name[%1]").arg(base), QStringLiteral("Name")}) {
        if (const QString title = entries.value(key); !title.isEmpty()) {
            return title;
        }
    }
    return {};
}

// The deck in that folder, when its index names a title and an SVG file beside it.
std::optional<InstalledDeck> DeckIn(const QDir& folder, const QString& name,
                                    const QString& language) {
    const QHash<QString, QString> entries =
        IndexEntries(folder.filePath(name + QStringLiteral("/index.desktop")));
    const QString svg = entries.value(QStringLiteral("SVG"));
    const QString title = Title(entries, language);
    // The SVG name must pass the same check as a folder name, so it holds no '/' and cannot start
    // with '.', which keeps the file inside the deck's own folder.
    if (!IsPlainDeckName(svg) || title.isEmpty()) {
        return std::nullopt;
    }
    const QString svgFile = folder.filePath(name + QLatin1Char('/') + svg);
    if (!QFileInfo(svgFile).isFile()) {
        return std::nullopt;
    }
    return InstalledDeck{name, title, svgFile};
}

} // namespace

bool IsPlainDeckName(const QString& name) {
    // The first character may not be '.', which rules out "." and "..". An empty name does not
    // match.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+-][A-Za-z0-9._+-]*$"));
    return name.size() <= kLongestName && plain.match(name).hasMatch();
}

QStringList CardDeckFolders() {
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders.append(QDir(data).filePath(QStringLiteral("carddecks")));
    }
    return folders;
}

QList<InstalledDeck> InstalledDecks(const QString& language) {
    QList<InstalledDeck> decks;
    QStringList seen;
    for (const QString& path : CardDeckFolders()) {
        const QDir folder(path);
        const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            // A name is only marked as seen once a deck under it proved usable. So a broken deck
            // in an earlier folder leaves that name to a later folder.
            if (seen.contains(name) || !IsPlainDeckName(name)) {
                continue;
            }
            if (std::optional<InstalledDeck> deck = DeckIn(folder, name, language)) {
                seen.append(name);
                decks.append(*deck);
            }
        }
    }
    return decks;
}

std::optional<InstalledDeck> FindInstalledDeck(const QString& name, const QString& language) {
    if (!IsPlainDeckName(name)) {
        return std::nullopt;
    }
    for (const QString& path : CardDeckFolders()) {
        const QDir folder(path);
        // A folder without a subfolder of that name is skipped before any index is opened.
        if (!QFileInfo(folder.filePath(name)).isDir()) {
            continue;
        }
        if (std::optional<InstalledDeck> deck = DeckIn(folder, name, language)) {
            return deck;
        }
    }
    return std::nullopt;
}

} // namespace krandel
