#pragma once

#include <QString>
#include <QWidget>

namespace krandel {

// A line for a screen reader to say at once. Readers speak a notification when it appears, and
// nothing else that changes away from the focus; so this is an empty, unseen notification that
// appears anew for each line. The reader also keeps it in its list of notifications, where the
// player can hear it again.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& line);
    void Withdraw();
};

} // namespace krandel
