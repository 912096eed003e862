/*
 * Keeps a row's cards in reading order, with a description that screen readers hear about only
 * when it really changes.
 */
#include "hand_group.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>

namespace krandel {

HandGroup::HandGroup(const QString& name, QWidget* table) : QObject(table), name_(name) {}

void HandGroup::AddCard(QWidget* card) {
    cards_.push_back(card);
}

// Filters by each card's own hidden flag and keeps reading order; every call builds a new vector.
std::vector<QWidget*> HandGroup::ShownCards() const {
    std::vector<QWidget*> shown;
    for (QWidget* card : cards_) {
        if (!card->isHidden()) {
            shown.push_back(card);
        }
    }
    return shown;
}

void HandGroup::SetDescription(const QString& description) {
    // An unchanged description sends no event, so nothing is announced again.
    if (description == description_) {
        return;
    }
    description_ = description;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace krandel
