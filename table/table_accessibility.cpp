#include "table_accessibility.h"

#include "card_widget.h"
#include "written_lines.h"

#include <QAccessibleWidget>
#include <QList>

namespace krandel {

namespace {

// A card is disabled only so that it takes no clicks; a picture that cannot be used is not
// "unavailable", so it is not announced as dimmed.
class AccessibleCard : public QAccessibleWidget {
public:
    explicit AccessibleCard(CardWidget* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        return state;
    }
};

// Hidden slots stay out of the table's children altogether, so no reader can walk onto a card
// that is not dealt yet.
class AccessibleTable : public QAccessibleWidget {
public:
    explicit AccessibleTable(WrittenLines* table) : QAccessibleWidget(table, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = ShownChildren();
        if (index < 0 || index >= shown.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> ShownChildren() const {
        QList<QWidget*> shown;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden()) {
                shown.append(control);
            }
        }
        return shown;
    }
};

QAccessibleInterface* TableInterface(const QString&, QObject* object) {
    if (auto* card = qobject_cast<CardWidget*>(object)) {
        return new AccessibleCard(card);
    }
    if (auto* table = qobject_cast<WrittenLines*>(object)) {
        return new AccessibleTable(table);
    }
    return nullptr;
}

} // namespace

void InstallTableAccessibility() {
    // Every call would add the factory once more; one entry serves every window.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(TableInterface), true);
}

} // namespace krandel
