#pragma once

#include <QString>
#include <QWidget>

namespace krandel {

// One line of text in the window's status bar. A screen reader finds the line where it stands and
// reads what it shows, but is never told that it changed: what the bar shows, the table's spoken
// news has said already, and a change told as well would be heard twice.
class StatusText : public QWidget {
    Q_OBJECT

public:
    explicit StatusText(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }

    // The whole line: the bar makes room for it rather than cut it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace krandel
