/*
 * Checks the About box, built over an in-memory registry, file list and launcher. It covers the
 * window flags and fixed size, the place of each control, that texts fit in every shipped
 * language, and its pixels on light and dark palettes. It also covers focus order, the ways the
 * box closes, the System Info button and what a screen reader hears. Each test calls Open first,
 * and the notice callback only records the widget a notice would be shown over.
 */
#include "dark_palette.h"
#include "fake_system.h"
#include "frm_about.h"
#include "memory_registry.h"
#include "player_language.h"
#include "text_contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

using krandel::frmAbout;

// The exact description the box must show and must give to screen readers.
const char* const kDescription =
    "This is a very basic Black Jack game with no split hands or double downs, bets, etc. It does "
    "have two house rules, however. If you draw 21 with the first two cards, you automatically "
    "win, even if the dealer has 21 with his first two cards. If you eventually draw 21, the "
    "dealer still has a chance for a tie game (i.e., can still draw cards).";

// An About box over stand-ins. The registry holds the tool's key, so a test need only add the
// value; notices are counted instead of shown.
class AboutBox : public testing::Test {
protected:
    // The key exists from the start, so a test that wants the tool found only sets its PATH value;
    // without that value the System Info button ends in a notice.
    AboutBox() { registry.AddKey("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"); }
    // The QPointer is null once the box has destroyed itself on close, and deleting null does
    // nothing, so this holds whether or not a test closed the box.
    ~AboutBox() override { delete box.data(); }

    void Open() {
        // Makes a new box on each call, and the pointer keeps only the latest one. Tests that open
        // in a loop therefore close or delete the previous box before the next Open.
        box = new frmAbout({registry, files, launcher, {}},
                           [this](QWidget* about) { notices.push_back(about); });
        box->show();
        // Waiting until the box is active lets focus checks, such as the one on OK, see the
        // settled state.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = box->findChild<T*>(QString::fromLatin1(name));
        // A missing child fails the test but still returns null, so callers check it before use.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Deletion on close is deferred to the event loop.
    bool Destroyed() {
        // Closing with WA_DeleteOnClose only posts a deferred delete, and flushing it here lets
        // the QPointer turn null within the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.isNull();
    }

    MemoryRegistry registry;
    FakeFiles files;
    FakeLauncher launcher{files};
    std::vector<QWidget*> notices;
    QPointer<frmAbout> box;
};

TEST_F(AboutBox, IsAFixedUnownedWindowWithItsCaption) {
    Open();
    EXPECT_EQ(box->windowTitle(), "About Krandel");
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->testAttribute(Qt::WA_DeleteOnClose));
    // Minimum, maximum and actual size are all 391 by 242, so the window cannot be resized.
    EXPECT_EQ(box->minimumSize(), QSize(391, 242));
    EXPECT_EQ(box->maximumSize(), QSize(391, 242));
    EXPECT_EQ(box->size(), QSize(391, 242));
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(AboutBox, PlacesEveryControl) {
    Open();
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"picIcon", {16, 16, 36, 36}},      {"Line1_1", {15, 162, 363, 1}},
        {"Line1_0", {16, 163, 362, 2}},     {"cmdOK", {283, 175, 98, 23}},
        {"cmdSysInfo", {284, 205, 97, 23}}, {"lblDisclaimer", {17, 175, 258, 55}},
    };
    for (const auto& control : controls) {
        if (QWidget* widget = Child<QWidget>(control.name)) {
            EXPECT_EQ(widget->geometry(), control.place) << control.name;
            EXPECT_TRUE(widget->isVisible()) << control.name;
        }
    }
    // The description may reach further down than its box, but never to the separator.
    const QRect description = Child<QWidget>("lblDescription")->geometry();
    EXPECT_EQ(description.topLeft(), QPoint(72, 64));
    EXPECT_EQ(description.width(), 273);
    EXPECT_GE(description.height(), 78);
    // The separator's top stroke is at y 162, so 161 is the lowest bottom the description may
    // have.
    EXPECT_LT(description.bottom(), 162);
}

TEST_F(AboutBox, TextsAreNotCutInAnyLanguage) {
    const QStringList shipped = krandel::ShippedLanguages();
    ASSERT_FALSE(shipped.isEmpty()) << "no translation is built in";
    for (const QString& language : QStringList{QStringLiteral("en")} + shipped) {
        SCOPED_TRACE(language.toStdString());
        // The translation stays loaded for this pass only, and the box is deleted at the end of
        // the pass so the next language opens a fresh one.
        const krandel::Translation translation(language);
        Open();
        for (const char* name : {"lblDescription", "lblDisclaimer"}) {
            const QLabel* label = Child<QLabel>(name);
            ASSERT_NE(label, nullptr);
            // heightForWidth at the label's own width is the height the wrapped text needs, and it
            // must not exceed the height the label was given.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
            // Japanese and Chinese have no spaces to break at: their lines break between
            // characters, and no line runs past the label's edge.
            const QRect lines = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
            EXPECT_LE(lines.width(), label->width()) << name;
        }
        EXPECT_LT(Child<QWidget>("lblDescription")->geometry().bottom(), 162)
            << "the description reaches the separator";
        EXPECT_LE(Child<QWidget>("lblDisclaimer")->geometry().bottom(), box->height());
        for (const char* name : {"cmdOK", "cmdSysInfo"}) {
            const QPushButton* button = Child<QPushButton>(name);
            ASSERT_NE(button, nullptr);
            EXPECT_LE(button->sizeHint().width(), button->width()) << name;
        }
        delete box.data();
    }
}

TEST_F(AboutBox, ShowsTheIconTheTextsAndAnEtchedLine) {
    Open();
    const QLabel* icon = Child<QLabel>("picIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(Child<QLabel>("lblDescription")->text(), kDescription);
    EXPECT_TRUE(Child<QLabel>("lblDescription")->wordWrap());
    EXPECT_FALSE(Child<QLabel>("lblDisclaimer")->text().isEmpty());
    EXPECT_EQ(Child<QPushButton>("cmdOK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>("cmdSysInfo")->text(), "&System Info...");

    const QImage shot = box->grab().toImage();
    EXPECT_EQ(shot.pixel(18, 18), qRgb(0xC0, 0xC0, 0xC0)); // a see-through corner of the icon
    // Line1_1 fills row 162 in dark grey and Line1_0 fills rows 163 and 164 in white, which
    // together draw the etched line.
    EXPECT_EQ(shot.pixel(200, 162), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(shot.pixel(200, 163), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(shot.pixel(200, 164), qRgb(0xFF, 0xFF, 0xFF));
    for (const char* name : {"lblDescription", "lblDisclaimer"}) {
        EXPECT_EQ(Child<QLabel>(name)->palette().color(QPalette::WindowText), Qt::black) << name;
    }
}

TEST_F(AboutBox, EveryTextReadsAndTheLineStaysSubtleOnADarkWindow) {
    const DarkPalette dark;
    Open();
    const QImage shot = box->grab().toImage();
    for (const char* name : {"lblDescription", "lblDisclaimer"}) {
        EXPECT_GE(InkContrast(shot, Child<QWidget>(name)->geometry()), 4.5) << name;
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        // Three pixels come off each side, so the edge of each button stays out of the measure and
        // mostly its face and caption count.
        const QRect inside = Child<QWidget>(name)->geometry().adjusted(3, 3, -3, -3);
        EXPECT_GE(InkContrast(shot, inside), 4.5) << name;
    }
    // The strokes, with the window above and below them.
    const double separator = InkContrast(shot, QRect(15, 159, 363, 8));
    EXPECT_GT(separator, 1.1) << "the line is still there";
    EXPECT_LE(separator, 3.0) << "and does not glare";
}

TEST_F(AboutBox, OpensWithFocusOnOkThenSystemInfo) {
    Open();
    QPushButton* ok = Child<QPushButton>("cmdOK");
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
    // One Tab from OK moves focus to System Info, so OK comes first in the tab order.
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>("cmdSysInfo"));
}

TEST_F(AboutBox, EnterEscAndOkCloseAndDestroyIt) {
    for (const char* way : {"Enter", "Esc", "OK"}) {
        SCOPED_TRACE(way);
        Open();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // Compared as std::string because way is a pointer, and == on two pointers would compare
        // addresses.
        if (way == std::string("Enter")) {
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (way == std::string("Esc")) {
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            Child<QPushButton>("cmdOK")->click();
        }
        EXPECT_TRUE(Destroyed());
    }
}

TEST_F(AboutBox, CloseBoxDestroysIt) {
    Open();
    EXPECT_TRUE(box->close());
    EXPECT_TRUE(Destroyed());
}

TEST_F(AboutBox, SystemInfoStartsTheToolOrTellsOnce) {
    registry.SetValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                      MemoryRegistry::String("C:\\msinfo32.exe"));
    Open();
    QPushButton* sysInfo = Child<QPushButton>("cmdSysInfo");

    // The PATH value names a file not yet in files. So this first click gets exactly one notice,
    // shown over the box, and the box stays open.
    sysInfo->click();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], box.data());
    EXPECT_TRUE(box->isVisible());

    // Once the file exists, a second click adds no notice, yet attempts shows the launcher was
    // asked on both clicks.
    files.files.insert("C:\\msinfo32.exe");
    sysInfo->click();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(launcher.attempts,
              (std::vector<std::string>{"C:\\msinfo32.exe", "C:\\msinfo32.exe"}));
    // Every registry key the box opened has been closed again.
    EXPECT_EQ(registry.OpenKeys(), 0u);
}

TEST_F(AboutBox, ScreenReadersHearEveryControlAndAltSPressesSystemInfo) {
    Open();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(box.data());
    EXPECT_EQ(dialog->text(QAccessible::Name), "About Krandel");
    std::map<QString, QString> names;
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        names[child->object()->objectName()] = child->text(QAccessible::Name);
    }
    EXPECT_EQ(names["picIcon"], "Krandel");
    EXPECT_EQ(names["lblDescription"], kDescription);
    EXPECT_EQ(names["lblDisclaimer"], Child<QLabel>("lblDisclaimer")->text());
    EXPECT_EQ(names["cmdOK"], "OK");
    // The & that makes Alt+S the access key is not part of the spoken name.
    EXPECT_EQ(names["cmdSysInfo"], "System Info...");

    // A button pressed by its access key clicks a moment later, as if animated.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // Two seconds leaves room for the delayed click. The registry key has no PATH value here, so
    // the click ends in a notice.
    EXPECT_TRUE(QTest::qWaitFor([this] { return notices.size() == 1; }, 2000))
        << "with no tool in the registry the box tells so";
}

} // namespace
