#pragma once

#include <QSettings>
#include <QString>

namespace krandel {

// The per-user store of text values: application "Krandel", section "Settings".
class SettingsStore {
public:
    SettingsStore();

    QString GetSetting(const QString& key, const QString& fallback) const;
    // Leaves the file alone when it already holds this value.
    void SaveSetting(const QString& key, const QString& value);
    // Writes what was saved to disk now rather than when the store goes away.
    void Flush();

private:
    QSettings settings_;
};

} // namespace krandel
