#include "frm_about.h"

#include "platform_sys_info.h"
#include "program_icon.h"
#include "sys_info_unavailable.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace krandel {

namespace {

const char* const kDescription = QT_TRANSLATE_NOOP(
    "krandel::frmAbout",
    "This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does "
    "have two house rules, however. If you draw 21 with the first two cards, you automatically "
    "win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the "
    "dealer still has a chance for a tie game (i.e., can still draw cards).");

const char* const kDisclaimer =
    QT_TRANSLATE_NOOP("krandel::frmAbout",
                      "Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE are "
                      "free software under the GNU GPL, version 2 or later.");

// A horizontal line drawn from one end to the other, both included, thickness in pixels.
QRect LineRect(int fromLeft, int toRight, int top, int thickness) {
    const int left = TwipsToPixels(fromLeft);
    return {left, TwipsToPixels(top), TwipsToPixels(toRight) - left + 1, thickness};
}

void Paint(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// One stroke of the etched separator: a filled strip, a pixel or two high.
QFrame* LineStroke(QWidget* parent, const char* name, QRect place) {
    auto* stroke = new QFrame(parent);
    stroke->setObjectName(QString::fromLatin1(name));
    stroke->setGeometry(place);
    stroke->setAutoFillBackground(true);
    return stroke;
}

double Luminance(QColor colour) {
    const auto channel = [](float value) {
        return value <= 0.03928F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Black text reads well enough (4.5:1) on a window at least this luminous.
bool TakesBlackText(QColor window) {
    return (Luminance(window) + 0.05) / 0.05 >= 4.5;
}

QLabel* IconBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("picIcon"));
    box->setAccessibleName(QStringLiteral("Krandel"));
    // Drawn for the screen's scale: a larger drawing where the screen is scaled up.
    box->setPixmap(ScalableProgramIcon().pixmap(QSize(32, 32), box->devicePixelRatioF()));
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAutoFillBackground(true);
    Paint(box, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // A 32-pixel icon inside a two-pixel border on each side.
    box->setGeometry(TwipsRect(240, 240, 540, 540));
    return box;
}

// Fonts wider than the box was drawn for need a line or two more; below the description there is
// room before the separator.
void GrowToFitText(QLabel* label) {
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

} // namespace

frmAbout::frmAbout() : frmAbout(PlatformSysInfoEnvironment(), ShowSysInfoUnavailable) {}

frmAbout::frmAbout(SysInfoEnvironment environment, UnavailableNotice notice)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      environment_(std::move(environment)), notice_(std::move(notice)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About Krandel"));
    setFixedSize(TwipsToPixels(5865), TwipsToPixels(3630));
    // The box was laid out around 8-point text; the children take the size from here.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    PlaceControls();

    // Enter presses OK through its default role; QDialog turns Esc into reject(), which closes
    // the box just as OK does.
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::PlaceControls() {
    picIcon = IconBox(this);
    lblDescription =
        TextLabel(this, "lblDescription", tr(kDescription), TwipsRect(1080, 960, 4095, 1170));
    GrowToFitText(lblDescription);
    // The darker stroke above the lighter, one pixel apart: the separator looks cut into the box.
    Line1[1] = LineStroke(this, "Line1_1", LineRect(225, 5657, 2430, 1));
    Line1[0] = LineStroke(this, "Line1_0", LineRect(240, 5657, 2445, 2));
    cmdOK = Button(this, "cmdOK", tr("OK"), TwipsRect(4245, 2625, 1467, 345));
    //: Starts the system's information tool; the button is narrow
    cmdSysInfo =
        Button(this, "cmdSysInfo", tr("&System Info..."), TwipsRect(4260, 3075, 1452, 345));
    lblDisclaimer =
        TextLabel(this, "lblDisclaimer", tr(kDisclaimer), TwipsRect(255, 2625, 3870, 825));
    PaintForTheWindow();
}

// Black text and a line etched in grey and white belong on a light window. On a dark theme's
// window black cannot be read and white glares, so there the texts keep the theme's own colour
// and the line is etched in shades of the window.
void frmAbout::PaintForTheWindow() {
    const QColor window = palette().color(QPalette::Window);
    const bool light = TakesBlackText(window);
    for (QLabel* label : {lblDescription, lblDisclaimer}) {
        Paint(label, QPalette::WindowText,
              light ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    }
    Paint(Line1[1], QPalette::Window, light ? QColor(0x80, 0x80, 0x80) : window.darker(150));
    Paint(Line1[0], QPalette::Window, light ? QColor(Qt::white) : window.lighter(130));
}

void frmAbout::cmdSysInfo_Click() {
    if (!StartSysInfo(environment_)) {
        notice_(this);
    }
}

} // namespace krandel
