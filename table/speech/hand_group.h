#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace krandel {

// One row of the table as a screen reader meets it: a named group of that row's cards. The cards
// stay children of the table, where they stack with everything else; the group only gathers them
// for the reader.
class HandGroup : public QObject {
    Q_OBJECT

public:
    HandGroup(const QString& name, QWidget* table);

    // In reading order, left to right.
    void AddCard(QWidget* card);
    const std::vector<QWidget*>& Cards() const { return cards_; }
    std::vector<QWidget*> ShownCards() const;

    QString Name() const { return name_; }
    QString Description() const { return description_; }
    void SetDescription(const QString& description);

private:
    QString name_;
    QString description_;
    std::vector<QWidget*> cards_;
};

} // namespace krandel
