#pragma once

#include <QStringList>
#include <QWidget>

namespace krandel {

// The table's background: the result lines are drawn here, beneath the cards and the buttons,
// and repaint by themselves.
class WrittenLines : public QWidget {
    Q_OBJECT

public:
    explicit WrittenLines(QWidget* parent = nullptr);

    // The strip the lines are written in: its left and right edges and the top of the first line.
    void SetStrip(int left, int top, int right);
    void AddLine(const QString& line);
    const QStringList& Lines() const { return lines_; }
    // Where the line with this index is drawn: one below the other, each wrapped at word breaks
    // to the free strip between the cards and the buttons.
    QRect LineRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    int stripLeft_ = 0;
    int stripTop_ = 0;
    int stripWidth_ = 0;
};

} // namespace krandel
