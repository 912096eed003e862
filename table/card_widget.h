#pragma once

#include <QImage>
#include <QWidget>

namespace krandel {

// One card on the table: its picture stretched to the box, inside a single-line border. It takes
// no clicks, yet unlike a disabled label it never greys the card out.
class CardWidget : public QWidget {
    Q_OBJECT

public:
    explicit CardWidget(QWidget* parent);

    // Keeps the picture only as it is drawn, stretched to the box once in device pixels.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // The picture's box inside the border, in device pixels: the size a picture drawn for this
    // card is best made at.
    QSize DevicePictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PictureRect() const;

    QImage picture_;
};

} // namespace krandel
