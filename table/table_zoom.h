#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace krandel {

// How large the table is drawn: a whole number of percent of its designed size, from 100 to 300
// in steps of 25. Every place on the table comes from the twips of table_layout.h through here,
// so that at 100 % each is exactly the pixel its twips make.
class TableZoom {
public:
    static constexpr int kActualSize = 100;
    static constexpr int kLargest = 300;
    static constexpr int kStep = 25;

    constexpr TableZoom() = default;

    // The zoom kept as this text in the settings file; anything but a whole step from 100 to
    // 300 is actual size.
    static TableZoom FromText(const QString& text);
    QString Text() const { return QString::number(percent_); }

    constexpr int Percent() const { return percent_; }
    constexpr bool IsActualSize() const { return percent_ == kActualSize; }
    constexpr bool CanZoomIn() const { return percent_ < kLargest; }
    constexpr bool CanZoomOut() const { return percent_ > kActualSize; }
    // One step larger or smaller, no further than the limits.
    TableZoom In() const;
    TableZoom Out() const;

    // Twips on the table to pixels, rounded to the nearest pixel as TwipsToPixels does.
    int Pixels(int twips) const;
    // A box on the table, given in twips from the top-left corner of the table.
    QRect Rect(int left, int top, int width, int height) const;
    QSize Size(int width, int height) const;
    // A font for text on the table: the given one, its size scaled.
    QFont Font(QFont font) const;

    constexpr bool operator==(const TableZoom&) const = default;

private:
    explicit constexpr TableZoom(int percent) : percent_(percent) {}

    int percent_ = kActualSize;
};

} // namespace krandel
