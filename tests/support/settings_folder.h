#pragma once

#include <QFile>
#include <QSettings>
#include <QString>

// Points the program's per-user settings at a folder of the test's own, and QSettings too, which
// some tests use to look into the file the program wrote.
inline void UseSettingsFolder(const QString& folder) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}
