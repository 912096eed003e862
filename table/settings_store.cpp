#include "table/settings_store.h"

#include <QVariant>

namespace krandel {

namespace {

const QString kSection = QStringLiteral("Settings/");

} // namespace

SettingsStore::SettingsStore() : settings_(QStringLiteral("Krandel"), QStringLiteral("Krandel")) {}

QString SettingsStore::GetSetting(const QString& key, const QString& fallback) const {
    return settings_.value(kSection + key, fallback).toString();
}

// Every change has QSettings rewrite the whole file and sync it to disk, which would be most of
// what a New Game costs, though the window rarely moves between games: a value the file already
// holds is not written again. What this store last read may be stale, as another running Krandel
// may have written since, so an equal value is checked against the file before it is skipped (that
// check also writes at once any change saved just before, rather than a moment later).
void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    const QString path = kSection + key;
    if (settings_.value(path) == value) {
        settings_.sync();
        if (settings_.value(path) == value) {
            return;
        }
    }
    settings_.setValue(path, value);
}

void SettingsStore::Flush() {
    settings_.sync();
}

} // namespace krandel
