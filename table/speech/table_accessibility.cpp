#include "table_accessibility.h"

#include "announcement.h"
#include "card_widget.h"
#include "hand_group.h"
#include "status_text.h"
#include "written_lines.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QList>
#include <algorithm>

namespace krandel {

namespace {

QList<HandGroup*> HandGroups(const QWidget* table) {
    return table->findChildren<HandGroup*>(Qt::FindDirectChildrenOnly);
}

HandGroup* GroupOf(const QWidget* card) {
    for (HandGroup* group : HandGroups(card->parentWidget())) {
        if (std::ranges::find(group->Cards(), card) != group->Cards().end()) {
            return group;
        }
    }
    return nullptr;
}

// A card is disabled only so that it takes no clicks; a picture that cannot be used is not
// "unavailable", so it is not announced as dimmed. It sits in its hand's group, not loose on the
// table.
class AccessibleCard : public QAccessibleWidget {
public:
    explicit AccessibleCard(CardWidget* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        return state;
    }

    QAccessibleInterface* parent() const override {
        if (HandGroup* group = GroupOf(widget())) {
            return QAccessible::queryAccessibleInterface(group);
        }
        return QAccessibleWidget::parent();
    }
};

// Hidden slots stay out of the group altogether, so no reader can walk onto a card that is not
// dealt yet.
class AccessibleHandGroup : public QAccessibleObject {
public:
    explicit AccessibleHandGroup(HandGroup* group) : QAccessibleObject(group) {}

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return Group()->Name();
        case QAccessible::Description:
            return Group()->Description();
        default:
            return {};
        }
    }

    QRect rect() const override {
        QRect area;
        for (QWidget* card : Group()->ShownCards()) {
            area |= QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
        }
        return area;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Group()->parent());
    }

    int childCount() const override { return static_cast<int>(Group()->ShownCards().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = Group()->ShownCards();
        if (index < 0 || index >= static_cast<int>(shown.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const std::vector<QWidget*> shown = Group()->ShownCards();
        const auto found = std::ranges::find(shown, child->object());
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }

private:
    HandGroup* Group() const { return static_cast<HandGroup*>(object()); }
};

// The table offers the two hands as groups, then whatever else on it is shown: the buttons.
class AccessibleTable : public QAccessibleWidget {
public:
    explicit AccessibleTable(WrittenLines* table) : QAccessibleWidget(table, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = Children();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(Children().indexOf(child->object()));
    }

private:
    QList<QObject*> Children() const {
        QList<QObject*> children;
        for (HandGroup* group : HandGroups(widget())) {
            children.append(group);
        }
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden() && GroupOf(control) == nullptr) {
                children.append(control);
            }
        }
        return children;
    }
};

// A line of the status bar reads as the text it shows. A StatusText tells no reader that it
// changed, so nothing in the bar is ever announced.
class AccessibleStatusText : public QAccessibleWidget {
public:
    explicit AccessibleStatusText(StatusText* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const StatusText*>(widget())->Text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* TableInterface(const QString&, QObject* object) {
    if (auto* card = qobject_cast<CardWidget*>(object)) {
        return new AccessibleCard(card);
    }
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    if (auto* group = qobject_cast<HandGroup*>(object)) {
        return new AccessibleHandGroup(group);
    }
    if (auto* table = qobject_cast<WrittenLines*>(object)) {
        return new AccessibleTable(table);
    }
    if (auto* text = qobject_cast<StatusText*>(object)) {
        return new AccessibleStatusText(text);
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
