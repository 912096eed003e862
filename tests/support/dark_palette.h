/*
 * Saves the application palette on construction, installs a dark one built around a single window
 * grey, and restores the saved palette on destruction, so the dark theme holds only for the block
 * a test creates it in.
 */
#pragma once

#include <QApplication>
#include <QPalette>

// The palette of a typical dark theme under Fusion, for as long as it lives; the application's
// palette comes back after.
class DarkPalette {
public:
    DarkPalette() : before_(QApplication::palette()) {
        // Roles not set here keep a default-constructed QPalette's colours.
        QPalette dark;
        const QColor window(0x35, 0x35, 0x35);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, window);
        dark.setColor(QPalette::ButtonText, Qt::white);
        // The bevel shades come from the window grey; lighter(150) raises its value by half, so
        // 0x35 (53) becomes about 80.
        dark.setColor(QPalette::Light, window.lighter(150));
        dark.setColor(QPalette::Midlight, window.lighter(125));
        dark.setColor(QPalette::Mid, window.darker(125));
        dark.setColor(QPalette::Dark, window.darker(150));
        dark.setColor(QPalette::Shadow, Qt::black);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(before_); }
    // Copying is refused so the saved palette is restored exactly once.
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette before_;
};
