/*
 * Checks the deck-choosing dialog through its widgets, which are found by object name. Before each
 * test, SetUp registers two extra decks in the system folder, so every dialog opened later lists
 * them. One of them, "svg-short", is built from a single test drawing, and the tests expect the
 * dialog to find it lacking a card. The tests cover the order of the list, the first choice and
 * the focus, the previews that fill in while the dialog is open, the short deck being greyed out
 * and renamed, which ways of closing emit DeckChosen, and the notice about a deck that has gone.
 */
#include "deck_folders.h"
#include "frm_cards.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Whether the item shows a preview rather than the blank it starts with.
bool HasPreview(const QListWidgetItem* item) {
    // Renders the icon at 200 by 80 and returns true at the first pixel whose alpha is not 0, so
    // an icon that is wholly transparent counts as no preview.
    const QImage shown = item->icon().pixmap(QSize(200, 80)).toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qAlpha(shown.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

class CardsDialog : public testing::Test {
protected:
    void SetUp() override {
        // The decks are added before any dialog is built, which is why a dialog opened in a test
        // body already lists them.
        DeckFolders::AddDeck(folders.System(), "svg-test", DeckFolders::Index("A Test Deck"));
        DeckFolders::AddDeck(folders.System(), "svg-short", DeckFolders::Index("A Short Deck"),
                             TestDeckSvg("king_spade"));
    }

    // EXPECT rather than ASSERT is used because gtest's ASSERT macros can only return from a
    // function returning void. Waiting for the window to become active is what makes the later
    // focus checks meaningful.
    std::unique_ptr<krandel::frmCards> Dialog(const QString& shown, const QString& missing = {}) {
        auto dialog = std::make_unique<krandel::frmCards>(shown, missing, nullptr);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    static QListWidget* List(const krandel::frmCards& dialog) {
        // Returns null if the widget's object name changes, and every test here would then fail on
        // a null list.
        return dialog.findChild<QListWidget*>("lstDecks");
    }

    static QListWidgetItem* Item(const krandel::frmCards& dialog, const QString& text) {
        // Starts-with matching lets "A Short Deck" still be found once the dialog has appended "
        // (cannot be drawn)" to it. The function returns the first match, or null when nothing
        // matches.
        const QList<QListWidgetItem*> found = List(dialog)->findItems(text, Qt::MatchStartsWith);
        return found.isEmpty() ? nullptr : found.first();
    }

    DeckFolders folders;
};

TEST_F(CardsDialog, ListsEveryDeckWithAPreviewTheShownOneChosen) {
    const auto dialog = Dialog(QStringLiteral("svg-test"));
    QListWidget* list = List(*dialog);
    // At least four rows: the two standard decks and the two that SetUp added.
    ASSERT_GE(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), "Standard");
    EXPECT_EQ(list->item(1)->text(), "Standard in four colours");
    EXPECT_EQ(list->currentItem()->text(), "A Test Deck");
    EXPECT_EQ(QApplication::focusWidget(), list) << "the arrows choose at once";
    EXPECT_FALSE(dialog->findChild<QLabel*>("lblMissing")->isVisible());
    EXPECT_EQ(list->accessibleName(), "Decks");

    // The previews are drawn while the dialog is open; a deck that lacks a card cannot be chosen.
    for (const char* title : {"Standard", "Standard in four colours", "A Test Deck"}) {
        const QListWidgetItem* item = Item(*dialog, title);
        ASSERT_NE(item, nullptr) << title;
        // The previews appear after the dialog opens, so the test polls for up to 10000 ms rather
        // than checking once.
        EXPECT_TRUE(QTest::qWaitFor([item] { return HasPreview(item); }, 10000)) << title;
        EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsEnabled)) << title;
    }
    const QListWidgetItem* shortDeck = Item(*dialog, "A Short Deck");
    ASSERT_NE(shortDeck, nullptr);
    // The short deck is only found unusable once its preview has been tried, so the loss of the
    // enabled flag is also waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [shortDeck] { return !shortDeck->flags().testFlag(Qt::ItemIsEnabled); }, 10000));
    EXPECT_EQ(shortDeck->text(), "A Short Deck (cannot be drawn)");
}

TEST_F(CardsDialog, OkEnterAndADoubleClickChooseCancelDoesNot) {
    const struct {
        const char* how;
        void (*choose)(krandel::frmCards&, QListWidget&);
        bool chosen;
    } ways[] = {
        {"OK",
         [](krandel::frmCards& dialog, QListWidget&) {
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
         },
         true},
        {"Enter",
         [](krandel::frmCards&, QListWidget& list) { QTest::keyClick(&list, Qt::Key_Return); },
         true},
        {"double click",
         [](krandel::frmCards&, QListWidget& list) {
             emit list.itemDoubleClicked(list.currentItem());
         },
         true},
        {"Cancel",
         [](krandel::frmCards& dialog, QListWidget&) {
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         },
         false},
        {"Esc",
         [](krandel::frmCards&, QListWidget& list) { QTest::keyClick(&list, Qt::Key_Escape); },
         false},
    };
    // Each way of closing gets a fresh dialog opened on "standard". Down moves the choice from row
    // 0 to the four-colour deck, so a signal that is emitted must carry a deck different from the
    // one shown.
    for (const auto& [how, choose, chosen] : ways) {
        SCOPED_TRACE(how);
        const auto dialog = Dialog(QStringLiteral("standard"));
        QListWidget* list = List(*dialog);
        // The spy is attached before the closing action, otherwise the signal would be missed.
        QSignalSpy spy(dialog.get(), &krandel::frmCards::DeckChosen);
        QTest::keyClick(list, Qt::Key_Down); // the four-colour deck
        choose(*dialog, *list);
        EXPECT_FALSE(dialog->isVisible());
        // ASSERT stops the loop before spy[0] is read when no signal arrived.
        ASSERT_EQ(spy.count(), chosen ? 1 : 0);
        if (chosen) {
            EXPECT_EQ(spy[0][0].value<krandel::Deck>().name, "standard:four-colour");
        }
    }
}

TEST_F(CardsDialog, ADeckNoLongerInstalledIsNamedAndTheStandardDeckChosen) {
    // "svg-gone" is a deck that SetUp never added, so the dialog has to report it and fall back to
    // row 0, the Standard deck.
    const auto dialog = Dialog(QStringLiteral("standard"), QStringLiteral("svg-gone"));
    const auto* missing = dialog->findChild<QLabel*>("lblMissing");
    EXPECT_TRUE(missing->isVisible());
    EXPECT_EQ(missing->text(), "The deck \"svg-gone\" chosen before cannot be found or drawn any "
                               "more, so the table shows the standard deck.");
    // The notice is also set as the dialog's accessible description.
    EXPECT_EQ(dialog->accessibleDescription(), missing->text()) << "read out as it opens";
    EXPECT_EQ(List(*dialog)->currentRow(), 0);

    // A name from the settings file is shown as plain text, and not at any length.
    const QString hostile = "<b>" + QString(300, QChar('x'));
    const auto other = Dialog(QStringLiteral("standard"), hostile);
    const auto* label = other->findChild<QLabel*>("lblMissing");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_LT(label->text().size(), 200);
}

} // namespace
