#pragma once

#include <QPixmap>
#include <QWidget>

namespace krandel {

// One card on the table: its picture stretched to the box, inside a single-line border. It takes
// no clicks, yet unlike a disabled label it never greys the card out.
class CardWidget : public QWidget {
    Q_OBJECT

public:
    explicit CardWidget(QWidget* parent);

    void SetPicture(QPixmap picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace krandel
