#pragma once

#include "deck_pictures.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

// The colour the test deck draws the picture with this index of DeckPictures() in.
inline QColor TestDeckColour(int index) {
    return QColor(QColor::fromHsv(index * 360 / 54, 255, 200).rgb());
}

// An SVG deck of 53 boxes, each picture one colour of its own (TestDeckColour); with `missing`,
// that picture is left out.
inline QByteArray TestDeckSvg(const std::string& missing = {}) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5300\" height=\"100\">\n";
    const auto& pictures = krandel::DeckPictures();
    for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
        if (pictures[index].elementId == missing) {
            continue;
        }
        svg += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"0\" width=\"80\" height=\"100\" "
                              "fill=\"%3\"/>\n")
                   .arg(QString::fromStdString(pictures[index].elementId))
                   .arg(index * 100)
                   .arg(TestDeckColour(index).name())
                   .toUtf8();
    }
    return svg + "</svg>\n";
}

// Card-deck folders of the test's own, the player's ($XDG_DATA_HOME) and the system's
// ($XDG_DATA_DIRS), and the cache folder ($XDG_CACHE_HOME); the system's real folders come after
// them, so the installed standard deck is still found. Everything is put back as it was after.
class DeckFolders {
public:
    DeckFolders()
        : dataHome_(qgetenv("XDG_DATA_HOME")), dataDirs_(qgetenv("XDG_DATA_DIRS")),
          cacheHome_(qgetenv("XDG_CACHE_HOME")) {
        EXPECT_TRUE(root_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(Path("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Path("system") + QStringLiteral(":/usr/share")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Path("cache")));
    }

    ~DeckFolders() {
        Restore("XDG_DATA_HOME", dataHome_);
        Restore("XDG_DATA_DIRS", dataDirs_);
        Restore("XDG_CACHE_HOME", cacheHome_);
    }

    DeckFolders(const DeckFolders&) = delete;
    DeckFolders& operator=(const DeckFolders&) = delete;

    // The player's card-deck folder, or the system's.
    QString Personal() const { return Path("home") + QStringLiteral("/carddecks"); }
    QString System() const { return Path("system") + QStringLiteral("/carddecks"); }
    QString Cache() const { return Path("cache") + QStringLiteral("/krandel"); }

    // A deck in the folder under this name, described by this index text, with the test deck's
    // SVG as deck.svg.
    static void AddDeck(const QString& folder, const QString& name, const QByteArray& index,
                        const QByteArray& svg = TestDeckSvg()) {
        const QDir deck(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(deck.mkpath(QStringLiteral(".")));
        Write(deck.filePath(QStringLiteral("index.desktop")), index);
        Write(deck.filePath(QStringLiteral("deck.svg")), svg);
    }

    // The index of a deck with this title, whose SVG is deck.svg.
    static QByteArray Index(const QByteArray& title) {
        return "[KDE Backdeck]\nName=" + title + "\nName[de]=" + title + " (de)\nSVG=deck.svg\n";
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    QString Path(const char* name) const { return root_.path() + QLatin1Char('/') + name; }

    static void Restore(const char* variable, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(variable);
        } else {
            qputenv(variable, value);
        }
    }

    QTemporaryDir root_;
    QByteArray dataHome_;
    QByteArray dataDirs_;
    QByteArray cacheHome_;
};
