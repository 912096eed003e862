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

    void AddLine(const QString& line);
    const QStringList& Lines() const { return lines_; }
    // Where the line with this index is drawn: one below the other, each wrapped at word breaks
    // to the free strip between the cards and the buttons.
    QRect LineRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};

} // namespace krandel
