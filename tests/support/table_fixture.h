#pragma once

#include "appearance.h"
#include "frm_main.h"
#include "game_state.h"
#include "scripted_random.h"
#include "settings_folder.h"
#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A table window over its own settings and cache folders, dealt from the built card bitmaps, its
// deck and zoom as the settings file gives them.
class TableFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        ASSERT_TRUE(cacheDir.isValid());
        UseSettingsFolder(settingsDir.path());
        // Decks drawn for a zoomed table go into a cache of the test's own.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
        settings = std::make_unique<krandel::SettingsStore>();
        appearance = std::make_unique<krandel::Appearance>();
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRANDEL_CARD_BITMAP_FOLDER)));
    }

    void TearDown() override { QDir::setCurrent(previousDir); }

    // A window whose deal starts with these cards in slots 0, 1, 2, ...
    std::unique_ptr<krandel::frmMain> Table(std::vector<Card> firstCards = {}) {
        random = std::make_unique<ScriptedRandom>(DealStartingWith(std::move(firstCards)));
        krandel::ResetGame(state);
        auto table = std::make_unique<krandel::frmMain>(state, *random, *settings, *appearance);
        table->setAttribute(Qt::WA_DeleteOnClose, false);
        return table;
    }

    // A value of the settings file once the stores have written all they were handed, read from
    // outside; the window's place is kept in section [Settings], the deck and the zoom in
    // [Appearance].
    QString Stored(const char* key, const char* section = "Settings") {
        settings->FinishWriting();
        return QSettings(QStringLiteral("Krandel"), QStringLiteral("Krandel"))
            .value(QString::fromLatin1(section) + QLatin1Char('/') + key)
            .toString();
    }

    // Writes a value into the settings file from outside, as a person with an editor would. The
    // stores read the file once in a run: a value written once they have read it is seen only
    // by the next run (NextRun).
    static void Store(const char* key, const QString& value, const char* section = "Settings") {
        QSettings(QStringLiteral("Krandel"), QStringLiteral("Krandel"))
            .setValue(QString::fromLatin1(section) + QLatin1Char('/') + key, value);
    }

    // The stores of this run go, with all they were handed written, and those of the next run
    // read the file anew. No table of this run may be left.
    void NextRun() {
        appearance.reset();
        settings.reset();
        settings = std::make_unique<krandel::SettingsStore>();
        appearance = std::make_unique<krandel::Appearance>();
    }

    QTemporaryDir settingsDir;
    QTemporaryDir cacheDir;
    QString previousDir;
    krandel::GameState state;
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<krandel::SettingsStore> settings;
    std::unique_ptr<krandel::Appearance> appearance;
};

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
