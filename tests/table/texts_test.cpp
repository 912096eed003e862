#include "card_loader.h"
#include "frm_about.h"
#include "frm_rules.h"
#include "player_language.h"
#include "sys_info_unavailable.h"
#include "table_fixture.h"
#include "translated_line.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

namespace {

using Texts = std::map<std::string, QString>;

// What a person reads or hears, by where it is: every caption, menu item, accessible name, result
// line and message of the program.
class EveryText : public TableFixture {
protected:
    Texts TextsAPersonSees() {
        Texts texts;
        // Ace and Jack make a two-card 21; the dealer's cards name the other suits and faces.
        auto table = Table(
            {{1, 1}, {11, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {12, 3}, {13, 4}});
        texts["table caption"] = table->windowTitle();
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            texts[button] = table->findChild<QPushButton*>(QLatin1String(button))->text();
        }
        for (const QAction* menu : table->menuBar()->actions()) {
            texts[menu->menu()->objectName().toStdString()] = menu->text();
            for (const QAction* item : menu->menu()->actions()) {
                texts[item->objectName().toStdString()] = item->text();
            }
        }
        for (const char* control :
             {"Table", "Image1", "Card1_0", "Card1_1", "Card1_8", "Card1_9"}) {
            texts[std::string(control) + " name"] =
                table->findChild<QWidget*>(QLatin1String(control))->accessibleName();
        }
        texts["lines written"] = table->findChild<QWidget*>("Table")->accessibleDescription();

        for (const char* text : {"21! You Win!", "21!", "Sorry... it's a draw!", "Dealer wins.",
                                 "You win!", "Draw."}) {
            texts[std::string("line ") + text] = krandel::TranslatedLine({text});
        }
        texts["line bust"] = krandel::TranslatedLine(
            {std::string("Dealer: "), std::int16_t{22}, std::string(". Dealer Wins.")});
        texts["line total"] = krandel::TranslatedLine(
            {std::string("Dealer Total: "), std::int16_t{18}, std::string(".")});

        krandel::frmAbout about;
        texts["about caption"] = about.windowTitle();
        for (const char* label : {"lblDescription", "lblDisclaimer"}) {
            texts[label] = about.findChild<QLabel*>(QLatin1String(label))->text();
        }
        texts["picIcon name"] = about.findChild<QLabel*>("picIcon")->accessibleName();
        for (const char* button : {"cmdOK", "cmdSysInfo"}) {
            texts[button] = about.findChild<QPushButton*>(QLatin1String(button))->text();
        }

        texts["system information message"] =
            MessageOf([] { krandel::ShowSysInfoUnavailable(nullptr); });
        texts["card picture message"] = CardPictureMessage();
        return texts;
    }

    // The message about a card picture that is a folder, with the folder's place left out.
    static QString CardPictureMessage() {
        QTemporaryDir folder;
        EXPECT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Aspades.bmp")));
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QString message;
        const krandel::CardPictureFailure previous = krandel::ReplaceCardPictureFailure(
            [&message](const QString& report) { message = report; });
        krandel::LoadCardPicture("Aspades.bmp");
        krandel::ReplaceCardPictureFailure(previous);
        QDir::setCurrent(previousFolder);
        return message.replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("<folder>"));
    }

    // The text and button of the message box that `show` opens, which is then closed.
    static QString MessageOf(const std::function<void()>& show) {
        QString message;
        QTimer::singleShot(0, [&message] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->windowTitle() + " | " + box->text() + " | " +
                      box->button(QMessageBox::Ok)->text();
            box->close();
        });
        show();
        return message;
    }
};

TEST_F(EveryText, InEnglishEveryTextIsAsWritten) {
    const krandel::Translation english(QStringLiteral("en"));
    const Texts expected = {
        {"table caption", "Krandel"},
        {"Command1", "Hit Me"},
        {"Command2", "Stay"},
        {"Command3", "New Game"},
        {"mnuFile", "&File"},
        {"mnuFileNew", "&New"},
        {"mnuFileStatistics", "&Statistics..."},
        {"mnuFileExit", "E&xit"},
        {"mnuHelp", "&Help"},
        {"mnuHelpRules", "How to &Play"},
        {"mnuHelpAbout", "&About "},
        {"Table name", "Card table"},
        {"Image1 name", "Face-down card"},
        {"Card1_0 name", "Ace of spades"},
        {"Card1_1 name", "Jack of diamonds"},
        {"Card1_8 name", "Queen of clubs"},
        {"Card1_9 name", "King of hearts"},
        {"lines written", "21! You Win!"},
        {"line 21! You Win!", "21! You Win!"},
        {"line 21!", "21!"},
        {"line Sorry... it's a draw!", "Sorry... it's a draw!"},
        {"line Dealer wins.", "Dealer wins."},
        {"line You win!", "You win!"},
        {"line Draw.", "Draw."},
        {"line bust", "Dealer:  22 . Dealer Wins."},
        {"line total", "Dealer Total:  18 ."},
        {"about caption", "About Krandel"},
        {"lblDescription",
         "This is a very basic Black Jack game with no split hands or double downs, bets, etc. It "
         "does have two house rules, however. If you draw 21 with the first two cards, you "
         "automatically win, even if the dealer has 21 with his first two cards. If you "
         "eventually draw 21, the dealer still has a chance for a tie game (i.e., can still draw "
         "cards)."},
        {"lblDisclaimer", "Krandel comes with ABSOLUTELY NO WARRANTY. It and its card art from KDE "
                          "are free software under the GNU GPL, version 2 or later."},
        {"picIcon name", "Krandel"},
        {"cmdOK", "OK"},
        {"cmdSysInfo", "&System Info..."},
        {"system information message",
         "Krandel | System Information Is Unavailable At This Time | OK"},
        {"card picture message",
         "Krandel cannot load the card picture \"Aspades.bmp\" from the folder \"<folder>\" (it is "
         "not a file).\n\nKrandel loads its card pictures from the folder it is started from and "
         "cannot play without them. It will now close."},
    };
    EXPECT_EQ(TextsAPersonSees(), expected);
}

// A text left out of the translation would read the same as in English. Names stay as they are,
// and a few texts are rightly the same in some languages.
TEST_F(EveryText, EveryShippedLanguageTranslatesEveryText) {
    Texts english;
    {
        const krandel::Translation translation(QStringLiteral("en"));
        english = TextsAPersonSees();
    }
    const std::set<std::string> names = {"table caption", "picIcon name"};
    std::set<std::pair<QString, std::string>> alike = {{"nl", "mnuHelp"}};
    for (const char* language : {"de", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru"}) {
        alike.insert({language, "cmdOK"});
    }
    for (const char* language : {"de", "it", "nl", "pl", "pt_BR", "ru"}) {
        alike.insert({language, "line 21!"});
    }
    const QStringList shipped = krandel::ShippedLanguages();
    ASSERT_FALSE(shipped.isEmpty()) << "no translation is built in";
    for (const QString& language : shipped) {
        const krandel::Translation translation(language);
        const Texts texts = TextsAPersonSees();
        ASSERT_EQ(texts.size(), english.size());
        for (const auto& [where, text] : texts) {
            if (names.count(where) != 0) {
                EXPECT_EQ(text, english[where]) << where;
            } else if (alike.count({language, where}) == 0) {
                EXPECT_NE(text, english[where]) << where << " in " << language.toStdString();
            }
        }
        // Numbers in a result line keep a blank on each side.
        EXPECT_TRUE(texts.at("line bust").contains(" 22 ")) << texts.at("line bust").toStdString();
        EXPECT_TRUE(texts.at("line total").contains(" 18 "))
            << texts.at("line total").toStdString();
    }
}

// The rules name every key as Qt's menus write it in that language: "Strg+N" in German, "Control+N"
// in Spanish, never the one beside the other.
TEST_F(EveryText, TheRulesWriteEveryKeyAsTheMenusShowIt) {
    for (const QString& language :
         QStringList{QStringLiteral("en")} + krandel::ShippedLanguages()) {
        const krandel::Translation translation(language);
        auto table = Table();
        const auto shown = [](const QKeySequence& keys) {
            return keys.toString(QKeySequence::NativeText);
        };
        const auto action = [&table](const char* name) {
            return table->findChild<QAction*>(QLatin1String(name));
        };
        QStringList keys{shown(action("mnuFileNew")->shortcut()),
                         shown(action("mnuHelpRules")->shortcut()), shown(Qt::Key_Tab),
                         shown(Qt::Key_Space)};
        for (const QAction* menu : table->menuBar()->actions()) {
            keys << shown(QKeySequence::mnemonic(menu->text()));
        }
        krandel::frmRules rules;
        const QString text = rules.findChild<QTextBrowser*>()->toPlainText();
        for (const QString& key : keys) {
            EXPECT_TRUE(text.contains(key))
                << language.toStdString() << ": the rules do not write " << key.toStdString();
        }
    }
}

} // namespace
