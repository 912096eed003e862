/*
 * Speaks each line through the unseen notification by making it appear anew.
 */
#include "announcement.h"

namespace krandel {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announcement::Say(const QString& line) {
    // Hidden first, so even a notification already shown appears again.
    hide();
    setAccessibleName(line);
    show();
}

void Announcement::Withdraw() {
    hide();
}

} // namespace krandel
