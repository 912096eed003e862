#pragma once

#include "frm_main.h"
#include "game_state.h"
#include "scripted_random.h"
#include "settings_folder.h"
#include "settings_store.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A table window over its own settings folder, dealt from the built card bitmaps.
class TableFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        UseSettingsFolder(settingsDir.path());
        settings = std::make_unique<krandel::SettingsStore>();
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRANDEL_CARD_BITMAP_FOLDER)));
    }

    void TearDown() override { QDir::setCurrent(previousDir); }

    // A window whose deal starts with these cards in slots 0, 1, 2, ...
    std::unique_ptr<krandel::frmMain> Table(std::vector<Card> firstCards = {}) {
        random = std::make_unique<ScriptedRandom>(DealStartingWith(std::move(firstCards)));
        krandel::ResetGame(state);
        auto table = std::make_unique<krandel::frmMain>(state, *random, *settings);
        table->setAttribute(Qt::WA_DeleteOnClose, false);
        return table;
    }

    // What the file holds once the store has written all it was handed.
    QString Stored(const char* key) {
        settings->FinishWriting();
        return QSettings(QStringLiteral("Krandel"), QStringLiteral("Krandel"))
            .value(QStringLiteral("Settings/") + key)
            .toString();
    }

    void Store(const char* key, const QString& value) {
        QSettings(QStringLiteral("Krandel"), QStringLiteral("Krandel"))
            .setValue(QStringLiteral("Settings/") + key, value);
    }

    QTemporaryDir settingsDir;
    QString previousDir;
    krandel::GameState state;
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<krandel::SettingsStore> settings;
};

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
