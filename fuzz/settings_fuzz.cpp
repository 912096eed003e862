// The settings file as an editor, another program or a damaged disk may leave it: its INI text read
// and changed by the rules the store keeps, and the store and the statistics reading it at
// start-up and saving into it, as the game does.
#include "hand_outcome.h"
#include "ini_text.h"
#include "settings_store.h"
#include "statistics_store.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Values = QMap<QByteArray, QByteArray>;

Values SectionOf(const QByteArray& text, QByteArrayView section) {
    Values values;
    const QHash<QByteArrayView, QByteArrayView> read = krandel::IniSection(text, section);
    for (auto entry = read.cbegin(); entry != read.cend(); ++entry) {
        values.insert(entry.key().toByteArray(), entry.value().toByteArray());
    }
    return values;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

const krandel::IniValues kSaved{
    {"MainLeft", "1005"}, {"MainTop", "-15"}, {"MainWidth", "8520"}, {"MainHeight", "3975"}};

// A save changes the values of its keys in its section, and nothing else any reader can see.
void CheckIniText(const QByteArray& text) {
    const Values settings = SectionOf(text, "Settings");
    const Values statistics = SectionOf(text, "Statistics");
    const QByteArray saved = krandel::WithIniValues(text, "Settings", kSaved);
    Values expected = settings;
    for (const auto& [key, value] : kSaved) {
        expected.insert(key, value);
    }
    Check(SectionOf(saved, "Settings") == expected);
    Check(SectionOf(saved, "Statistics") == statistics);
    Check(krandel::WithIniValues(saved, "Settings", kSaved) == saved);
    Check(saved.startsWith(text.left(3)) || text.size() < 3);
}

QString SettingsFile() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Krandel/Krandel.conf");
}

// The store reads what the text holds, and a save and a hand leave the file holding both.
void CheckStore(const QByteArray& text) {
    {
        QFile file(SettingsFile());
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(text) == text.size());
    }
    const Values settings = SectionOf(text, "Settings");
    {
        krandel::SettingsStore store;
        for (const auto& [key, value] : kSaved) {
            const QString name = QString::fromUtf8(key);
            Check(store.GetSetting(name, QStringLiteral("none")) ==
                  (settings.contains(key) ? QString::fromUtf8(settings.value(key))
                                          : QStringLiteral("none")));
            store.SaveSetting(name, QString::fromUtf8(value));
        }
        krandel::StatisticsStore statistics;
        statistics.CountHand(krandel::Ending::PlayerWins);
        store.Flush();
        statistics.FinishWriting();
        Check(statistics.AllTime().played >= 1 && statistics.AllTime().won >= 1);
    }
    QFile file(SettingsFile());
    Check(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    const Values stored = SectionOf(after, "Settings");
    for (const auto& [key, value] : kSaved) {
        Check(stored.value(key) == value);
    }
    Check(SectionOf(after, "Statistics").value("HandsWon").toInt() >= 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The statistics hand what they find back through the event queue, as in the game.
    static int argc = 1;
    static char name[] = "settings_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // A settings folder of the run's own, gone with it; in memory where the system offers it, as
    // every input is written and saved to the disk, which would wait for it many times a second.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/krandel-settings-fuzz-XXXXXX")
                                    : QDir::tempPath() +
                                          QStringLiteral("/krandel-settings-fuzz-XXXXXX"));
    Check(folder.isValid() && QDir(folder.path()).mkpath(QStringLiteral("Krandel")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckIniText(text);
    CheckStore(text);
    return 0;
}
