#include "settings_file_test.h"
#include "settings_location.h"
#include "settings_store.h"
#include "store_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

// A store over a settings file of its own.
class SettingsStore : public SettingsFileTest {
protected:
    // Dates the file back a day, so that any rewrite shows and any outside change is noticed
    // even within the same second.
    QDateTime BackDate() const {
        QFile file(FileName());
        const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1).addMSecs(-123);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
        return file.fileTime(QFileDevice::FileModificationTime);
    }
};

TEST_F(SettingsStore, SavingTheValueTheFileHoldsLeavesTheFileUntouched) {
    krandel::SettingsStore store;
    store.SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1005"));
    store.Flush();
    store.FinishWriting();
    const QDateTime written = BackDate();

    store.SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1005"));
    store.Flush();
    store.FinishWriting();
    EXPECT_EQ(QFileInfo(FileName()).lastModified(), written);

    store.SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1500"));
    store.Flush();
    store.FinishWriting();
    EXPECT_TRUE(FileText().contains("MainLeft=1500\n"));
}

TEST_F(SettingsStore, AValueAnotherProgramChangedMeanwhileIsWrittenAgain) {
    krandel::SettingsStore store;
    store.SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1005"));
    store.Flush();
    store.FinishWriting();
    {
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Settings]\nMainLeft=2310\n");
    }
    BackDate();

    store.SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1005"));
    store.Flush();
    store.FinishWriting();
    EXPECT_TRUE(FileText().contains("MainLeft=1005\n")) << FileText().toStdString();
}

// A save killed at its rename leaves its temporary beside the file; the next start removes it,
// though it saves nothing. Another copy's save under way holds the lock, and its temporary stays.
TEST_F(SettingsStore, ATemporaryLeftByAKilledSaveGoesAtTheNextStartAndOneInUseStays) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FileName()).path()));
    const QString killed = FileName() + QStringLiteral(".saving-k1ll3d");
    const QString theirs = FileName() + QStringLiteral(".saving-th31r5");
    const auto write = [](const QString& name, const QByteArray& text) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    };
    write(killed, "[Settings]\nMainLeft=15");
    {
        krandel::SettingsStore store;
        store.FinishWriting();
    }
    EXPECT_FALSE(QFile::exists(killed)) << "the start removes what a killed save left";

    std::optional<krandel::StoreLock> theirLock(std::in_place, QFile::encodeName(FileName()));
    ASSERT_TRUE(theirLock->Held());
    write(theirs, "[Settings]\nMainLeft=2310\n");
    krandel::SettingsStore store;
    store.SaveSetting(QStringLiteral("MainTop"), QStringLiteral("1005"));
    store.Flush();
    QTest::qWait(300);
    EXPECT_TRUE(QFile::exists(theirs)) << "a save under way keeps its temporary";
    // Their save ends as every save does: the temporary takes the file's place, the lock goes.
    ASSERT_TRUE(QFile::rename(theirs, FileName()));
    theirLock.reset();
    store.FinishWriting();
    EXPECT_EQ(FileText(), "[Settings]\nMainLeft=2310\nMainTop=1005\n") << "ours follows theirs";
}

// Without a usable HOME the file still goes into the user's own home, never below the root
// folder. The other hostile environments are rows of the hostile settings table; this one cannot
// be, as the password database's home of the user running the tests is no temporary folder.
TEST(SettingsFileName, WithoutAUsableHomeComesFromThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QByteArray expected = QByteArray(user->pw_dir) + "/.config/Krandel/Krandel.conf";
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(krandel::SettingsFileName(), expected) << "HOME unset";
    setenv("HOME", "", 1);
    EXPECT_EQ(krandel::SettingsFileName(), expected) << "HOME empty";
    setenv("HOME", "relative/home", 1);
    EXPECT_EQ(krandel::SettingsFileName(), expected) << "HOME relative";
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", configHome);
}

} // namespace
