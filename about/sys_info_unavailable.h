#pragma once

class QWidget;

namespace krandel {

// The one message the user gets when the system information tool cannot be started. It blocks
// every window of the program until it is closed.
void ShowSysInfoUnavailable(QWidget* over);

} // namespace krandel
