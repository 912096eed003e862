#pragma once

#include "settings_folder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A settings file of the test's own, which the test also reads from outside, as a person with an
// editor or another running copy of the game would.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        UseSettingsFolder(folder.path());
    }

    QString FileName() const { return folder.path() + QStringLiteral("/Krandel/Krandel.conf"); }

    QByteArray FileText() const {
        QFile file(FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};
