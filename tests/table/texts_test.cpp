#include "card_loader.h"
#include "find_button.h"
#include "frm_about.h"
#include "frm_cards.h"
#include "frm_rules.h"
#include "hand_outcome.h"
#include "player_language.h"
#include "status_text.h"
#include "sys_info_unavailable.h"
#include "table_fixture.h"
#include "translated_line.h"
#include "turns.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using krandel::Ending;
using krandel::LineItem;
using Line = std::vector<LineItem>;
using Texts = std::map<std::string, QString>;

// A deal that ends its hand in one of the ways a hand can end. The player's cards are spades in
// slots 0 on, the dealer's diamonds in slots 8 on; the player hits `hits` times, then stays if
// the hand is not over.
struct Deal {
    const char* name;
    Ending ending;
    std::vector<int> player;
    std::vector<int> dealer;
    int hits;
};

const Deal kDeals[] = {
    {"two-card 21", Ending::TwoCardTwentyOne, {1, 13}, {13, 1}, 0},
    {"21 tie", Ending::TwentyOneTie, {5, 6, 13}, {13, 1}, 1},
    {"bust", Ending::PlayerBust, {10, 6, 9}, {10, 7}, 1},
    {"dealer bust", Ending::DealerBust, {10, 8}, {10, 4, 12}, 0},
    {"dealer wins", Ending::DealerWins, {10, 7}, {10, 9}, 0},
    {"player wins", Ending::PlayerWins, {10, 9}, {10, 7}, 0},
    {"draw", Ending::Draw, {10, 8}, {10, 8}, 0},
};

// Takes down the items of every line the game writes, as the game wrote them.
class WrittenItems : public krandel::TableSurface {
public:
    std::vector<Line> lines;

    void SetSlotVisible(int, bool) override {}
    void SetSlotFace(int, int, int) override {}
    void SetCoverVisible(bool) override {}
    void SetCoverBack() override {}
    void WriteLine(const Line& items) override { lines.push_back(items); }
    void DisablePlayButtons() override {}
};

// The slots of the player's row that the hand leaves face down get clubs and hearts below five,
// which neither hand nor the cards dealt after them use.
std::vector<Card> Cards(const Deal& deal) {
    std::vector<Card> cards;
    for (int slot = 0; slot < krandel::kPlayerSlotCount; ++slot) {
        cards.push_back(slot < static_cast<int>(deal.player.size())
                            ? Card{deal.player[slot], 1}
                            : Card{slot % 4 + 1, slot < 4 ? 3 : 4});
    }
    for (int rank : deal.dealer) {
        cards.push_back({rank, 2});
    }
    return cards;
}

// Plays the deal with the game's own rules and returns the lines it wrote.
std::vector<Line> LinesOf(const Deal& deal) {
    ScriptedRandom random(DealStartingWith(Cards(deal)));
    krandel::GameState state;
    WrittenItems table;
    krandel::OpeningDeal(state, table, random);
    for (int hit = 0; hit < deal.hits; ++hit) {
        krandel::Hit(state, table);
    }
    if (!krandel::HandEnding(state)) {
        krandel::Stay(state, table);
    }
    EXPECT_EQ(krandel::HandEnding(state), deal.ending) << deal.name;
    return table.lines;
}

// Every line of every ending, by the ending's name and the line's place in it.
std::map<std::string, Line> EveryLineTheGameWrites() {
    std::map<std::string, Line> lines;
    for (const Deal& deal : kDeals) {
        const std::vector<Line> written = LinesOf(deal);
        EXPECT_FALSE(written.empty()) << deal.name;
        for (std::size_t index = 0; index < written.size(); ++index) {
            lines["line " + std::string(deal.name) + " " + std::to_string(index + 1)] =
                written[index];
        }
    }
    return lines;
}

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
                if (!item->isSeparator()) {
                    texts[item->objectName().toStdString()] = item->text();
                }
            }
        }
        for (const char* control :
             {"Table", "Image1", "Card1_0", "Card1_1", "Card1_8", "Card1_9"}) {
            texts[std::string(control) + " name"] =
                table->findChild<QWidget*>(QLatin1String(control))->accessibleName();
        }
        texts["lines written"] = table->findChild<QWidget*>("Table")->accessibleDescription();
        texts["deal number"] = QString(table->findChild<krandel::StatusText*>("DealNumber")->Text())
                                   .replace(QString::number(random->Current()), "N");

        for (const auto& [where, line] : EveryLineTheGameWrites()) {
            texts[where] = krandel::TranslatedLine(line);
        }
        texts["status bar in play"] = StatusBarLine(*Table({{5, 1}, {9, 1}}));
        for (const Deal& deal : kDeals) {
            auto played = Table(Cards(deal));
            for (int hit = 0; hit < deal.hits; ++hit) {
                Button(*played, "Command1")->click();
            }
            if (Button(*played, "Command2")->isEnabled()) {
                Button(*played, "Command2")->click();
            }
            texts["status bar " + std::string(deal.name)] = StatusBarLine(*played);
        }

        // The Cards dialog, as it opens when the deck chosen before is gone.
        const krandel::frmCards cards(QStringLiteral("standard"), QStringLiteral("svg-gone"),
                                      nullptr);
        texts["cards caption"] = cards.windowTitle();
        texts["lstDecks name"] = cards.findChild<QWidget*>("lstDecks")->accessibleName();
        texts["lblMissing"] = cards.findChild<QLabel*>("lblMissing")->text();
        texts["four-colour deck"] = cards.findChild<QListWidget*>("lstDecks")->item(1)->text();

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

    static QString StatusBarLine(const krandel::frmMain& table) {
        return table.findChild<krandel::StatusText*>(QStringLiteral("HandLine"))->Text();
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
        {"mnuFileReplay", "&Replay This Deal"},
        {"mnuFileDealNumber", "Play &Deal Number..."},
        {"mnuFileStatistics", "&Statistics..."},
        {"mnuFileExit", "E&xit"},
        {"mnuView", "&View"},
        {"mnuViewCards", "&Cards..."},
        {"mnuViewZoomIn", "Zoom &In"},
        {"mnuViewZoomOut", "Zoom &Out"},
        {"mnuViewActualSize", "&Actual Size"},
        {"mnuHelp", "&Help"},
        {"mnuHelpRules", "How to &Play"},
        {"mnuHelpHint", "&Hint"},
        {"mnuHelpShowOdds", "Show the &Odds While Playing"},
        {"mnuHelpAbout", "&About "},
        {"Table name", "Card table"},
        {"Image1 name", "Face-down card"},
        {"Card1_0 name", "Ace of spades"},
        {"Card1_1 name", "Jack of diamonds"},
        {"Card1_8 name", "Queen of clubs"},
        {"Card1_9 name", "King of hearts"},
        {"lines written", "21! You Win!"},
        {"deal number", "Deal N"},
        {"line two-card 21 1", "21! You Win!"},
        {"line 21 tie 1", "21!"},
        {"line 21 tie 2", "Sorry... it's a draw!"},
        {"line bust 1", "Dealer:  17 . Dealer Wins."},
        {"line dealer bust 1", "Dealer Total:  24 ."},
        {"line dealer bust 2", "You win!"},
        {"line dealer wins 1", "Dealer Total:  19 ."},
        {"line dealer wins 2", "Dealer wins."},
        {"line player wins 1", "Dealer Total:  17 ."},
        {"line player wins 2", "You win!"},
        {"line draw 1", "Dealer Total:  18 ."},
        {"line draw 2", "Draw."},
        {"status bar in play", "Your total: 14"},
        {"status bar two-card 21", "Your total: 21 · Twenty-one"},
        {"status bar 21 tie", "Your total: 21 · Dealer: 21 · Draw"},
        {"status bar bust", "Your total: 25 · Dealer: 17 · Bust"},
        {"status bar dealer bust", "Your total: 18 · Dealer: 24 · Won"},
        {"status bar dealer wins", "Your total: 17 · Dealer: 19 · Lost"},
        {"status bar player wins", "Your total: 19 · Dealer: 17 · Won"},
        {"status bar draw", "Your total: 18 · Dealer: 18 · Draw"},
        {"cards caption", "Cards"},
        {"lstDecks name", "Decks"},
        {"lblMissing", "The deck \"svg-gone\" chosen before cannot be found or drawn any more, so "
                       "the table shows the standard deck."},
        {"four-colour deck", "Standard in four colours"},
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
        alike.insert({language, "line 21 tie 1"});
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
        for (const auto& [where, line] : EveryLineTheGameWrites()) {
            for (const LineItem& item : line) {
                if (const auto* number = std::get_if<std::int16_t>(&item)) {
                    const QString blanked = QStringLiteral(" %1 ").arg(*number);
                    EXPECT_TRUE(texts.at(where).contains(blanked))
                        << where << " in " << language.toStdString() << ": "
                        << texts.at(where).toStdString();
                }
            }
        }
    }
}

// Answers every text it is asked for, marked, so that a text the table leaves as the game wrote
// it stands out unmarked.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// A text the game writes that the table does not know would stay English in every language; the
// texts the table knows are the ones lupdate hands to the translators.
TEST(GameTexts, EveryTextTheGameWritesGoesThroughTheTablesTranslation) {
    MarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    for (const auto& [where, line] : EveryLineTheGameWrites()) {
        for (const LineItem& item : line) {
            if (const auto* text = std::get_if<std::string>(&item)) {
                EXPECT_EQ(krandel::TranslatedLine({item}).toStdString(), "[" + *text + "]")
                    << where;
            }
        }
    }
    QCoreApplication::removeTranslator(&marking);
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
                         shown(action("mnuFileReplay")->shortcut()),
                         shown(action("mnuFileDealNumber")->shortcut()),
                         shown(action("mnuHelpRules")->shortcut()),
                         shown(action("mnuHelpHint")->shortcut()),
                         shown(action("mnuViewZoomOut")->shortcut()),
                         shown(action("mnuViewActualSize")->shortcut()),
                         shown(Qt::Key_Tab),
                         shown(Qt::Key_Space)};
        for (const QKeySequence& zoomIn : action("mnuViewZoomIn")->shortcuts()) {
            keys << shown(zoomIn);
        }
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

// Alt and a letter open one menu, and a letter picks one item of it, in every language: no two
// menus, nor two items of a menu, share their letter.
TEST_F(EveryText, AccessKeysAreDistinctInEveryMenuInEveryLanguage) {
    const auto letters = [](const QList<QAction*>& actions) {
        QStringList taken;
        for (const QAction* action : actions) {
            if (!action->isSeparator()) {
                taken << QKeySequence::mnemonic(action->text()).toString();
            }
        }
        return taken;
    };
    for (const QString& language :
         QStringList{QStringLiteral("en")} + krandel::ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const krandel::Translation translation(language);
        auto table = Table();
        std::vector<QList<QAction*>> menus{table->menuBar()->actions()};
        for (const QAction* menu : table->menuBar()->actions()) {
            menus.push_back(menu->menu()->actions());
        }
        for (const QList<QAction*>& actions : menus) {
            const QStringList taken = letters(actions);
            EXPECT_FALSE(taken.contains(QString())) << taken.join(' ').toStdString();
            EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()).size(), taken.size())
                << taken.join(' ').toStdString();
        }
    }
}

} // namespace
