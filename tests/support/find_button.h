#pragma once

#include <QLatin1String>
#include <QPushButton>
#include <QWidget>

// A window's push button by its object name ("Command1", "cmdOK").
inline QPushButton* Button(const QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}
