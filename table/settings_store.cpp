#include "table/settings_store.h"

namespace krandel {

namespace {

const QString kSection = QStringLiteral("Settings/");

} // namespace

SettingsStore::SettingsStore() : settings_(QStringLiteral("Krandel"), QStringLiteral("Krandel")) {}

QString SettingsStore::GetSetting(const QString& key, const QString& fallback) const {
    return settings_.value(kSection + key, fallback).toString();
}

void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    settings_.setValue(kSection + key, value);
}

void SettingsStore::Flush() {
    settings_.sync();
}

} // namespace krandel
