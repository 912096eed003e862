/*
 * Checks the dialog for typing a deal number. Helpers find the number field and the refusal label
 * by object name, and ShownDialog opens a shown dialog over deal 5. The first test types each case
 * and checks the refusal text, the field's accessible description that mirrors it, whether Play is
 * enabled, and what Enter does. The second checks how the dialog opens and that typing replaces
 * the number at once. Both expect the dialog to delete itself once closed, which shows as the
 * QPointer going null after deferred deletes are run.
 */
#include "find_button.h"
#include "frm_deal_number.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QLineEdit* NumberField(const QWidget& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("txtNumber"));
}

QString Refusal(const QWidget& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("lblRefusal"))->text();
}

// A shown dialog, opened over deal 5.
QPointer<krandel::frmDealNumber> ShownDialog() {
    // The dialog has no parent and is never deleted by the test. The QPointer turns null only when
    // the dialog deletes itself.
    QPointer<krandel::frmDealNumber> dialog = new krandel::frmDealNumber(5, nullptr);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return dialog;
}

} // namespace

// Only what ParseDealNumber takes can be played; anything else is refused in words as it is typed,
// and Enter, which would press Play, does nothing.
TEST(DealNumberDialog, RefusesInWordsWhatIsNotADealNumber) {
    const char* const kEmpty = "Type the number of the deal to play.";
    const char* const kNotWhole =
        "That is not a whole number: type the digits 0 to 9 only, without spaces, signs or points.";
    const char* const kNoSuchDeal = "There is no such deal: deal numbers go from 1 to 2147483647.";
    const struct {
        QString typed;
        const char* refusal; // nothing when the number is played
        // Left as 0 in refused cases, where it is never read.
        krandel::DealNumber played;
    } kCases[] = {
        {"1", nullptr, 1},
        {"2147483647", nullptr, 2147483647},
        {"0042", nullptr, 42},
        {"", kEmpty, 0},
        {"seven", kNotWhole, 0},
        {"-3", kNotWhole, 0},
        {"+3", kNotWhole, 0},
        {"3 ", kNotWhole, 0},
        {"1,000", kNotWhole, 0},
        {"2.5", kNotWhole, 0},
        {QStringLiteral("\u0663"), kNotWhole, 0}, // an Arabic-Indic three
        {"0", kNoSuchDeal, 0},
        {"2147483648", kNoSuchDeal, 0},
        {"99999999999999999999", kNoSuchDeal, 0},
    };
    for (const auto& given : kCases) {
        SCOPED_TRACE(given.typed.toStdString());
        QPointer<krandel::frmDealNumber> dialog = ShownDialog();
        QSignalSpy chosen(dialog.data(), &krandel::frmDealNumber::Chosen);
        // setText sends the same change notice as typing, so the refusal is updated without any
        // key presses.
        NumberField(*dialog)->setText(given.typed);
        EXPECT_EQ(Refusal(*dialog), given.refusal ? given.refusal : "");
        EXPECT_EQ(NumberField(*dialog)->accessibleDescription(), Refusal(*dialog));
        // Play is enabled exactly when there is no refusal.
        EXPECT_EQ(Button(*dialog, "cmdPlay")->isEnabled(), given.refusal == nullptr);

        QTest::keyClick(NumberField(*dialog), Qt::Key_Return);
        if (given.refusal) {
            EXPECT_TRUE(chosen.isEmpty());
            EXPECT_TRUE(dialog->isVisible()) << "a refused number closes nothing";
            // The refused dialog is closed so that it is deleted like an accepted one, and the
            // null check below applies to both.
            dialog->close();
        } else {
            ASSERT_EQ(chosen.size(), 1);
            EXPECT_EQ(chosen.front().front().value<krandel::DealNumber>(), given.played);
            EXPECT_FALSE(dialog->isVisible());
        }
        // Runs the deferred delete the dialog posted on closing. Without this line the QPointer
        // would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

// Opened over the table's deal, whose number is there to play again or to type over at once.
TEST(DealNumberDialog, OpensOnTheTablesDealReadyToTypeOver) {
    QPointer<krandel::frmDealNumber> dialog = ShownDialog();
    QSignalSpy chosen(dialog.data(), &krandel::frmDealNumber::Chosen);
    EXPECT_EQ(NumberField(*dialog)->text(), "5");
    EXPECT_EQ(QApplication::focusWidget(), NumberField(*dialog));
    EXPECT_EQ(Refusal(*dialog), "");

    // One typed "x" replacing "5" shows that the number was selected when the dialog opened.
    QTest::keyClicks(NumberField(*dialog), "x");
    EXPECT_EQ(NumberField(*dialog)->text(), "x") << "the number was selected";
    QTest::keyClick(NumberField(*dialog), Qt::Key_Backspace);
    QTest::keyClicks(NumberField(*dialog), "123");
    Button(*dialog, "cmdPlay")->click();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().front().value<krandel::DealNumber>(), 123);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}
