#include "key_presses.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace krandel {

namespace {

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool PressesButtons(const QKeyEvent& key) {
    const bool pressKey = IsEnter(key) || key.key() == Qt::Key_Space || key.key() == Qt::Key_Select;
    return pressKey && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

struct Release {
    int key = 0;
    quint64 timestamp = 0;
};

// Shared by every button: the release of a repeat reaches the button that had the focus, and the
// press that comes with it the button that has it now.
Release& LastRelease() {
    static Release release;
    return release;
}

class KeyPresses : public QObject {
public:
    explicit KeyPresses(QAbstractButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!PressesButtons(*key)) {
            return false;
        }
        if (event->type() == QEvent::KeyRelease) {
            LastRelease() = {key->key(), key->timestamp()};
            return false;
        }
        if (Repeats(*key)) {
            return true;
        }
        if (IsEnter(*key)) {
            button_->click();
            return true;
        }
        return false;
    }

private:
    // A held key repeats as a release and a press at the same moment. Most platforms mark both as
    // repeats; X11 leaves them unmarked whenever the press has not yet arrived as the release is
    // read, and always while a screen reader listens to the keys. No hand lets go of a key and
    // presses it again within the same millisecond. Events made without a time carry 0, and are
    // never taken for repeats by it.
    static bool Repeats(const QKeyEvent& press) {
        const Release& release = LastRelease();
        return press.isAutoRepeat() || (press.timestamp() != 0 && press.key() == release.key &&
                                        press.timestamp() == release.timestamp);
    }

    QAbstractButton* button_;
};

} // namespace

void PressByKeys(QAbstractButton* button) {
    button->installEventFilter(new KeyPresses(button));
}

} // namespace krandel
