#include "file_permissions.h"
#include "lifecycle.h"
#include "settings_folder.h"
#include "table_fixture.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <iomanip>
#include <map>
#include <ostream>
#include <random>
#include <sys/stat.h>

namespace {

// Where every case moves its window before dealing a new game; the new game opens there, and
// that is the frame the program stores when it ends.
const QPoint kMovedTo(100, 50);
const QRect kDefaultFrame(67, 67, 568, 265);

struct Folder {
    QString folder; // the settings folder, where the store keeps its file
    QString file;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder under the settings location, with each file's bytes.
std::map<QString, QByteArray> Snapshot(const QString& root) {
    std::map<QString, QByteArray> entries;
    QDirIterator entry(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QFileInfo info(entry.next());
        entries[QDir(root).relativeFilePath(info.filePath())] =
            info.isDir()    ? QByteArray("<folder>")
            : info.isFile() ? ReadAll(info.filePath())
                            : QByteArray("<neither file nor folder>");
    }
    return entries;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray OurSection(const QRect& frame) {
    return QByteArray("[Settings]\nMainLeft=") + QByteArray::number(frame.left() * 15) +
           "\nMainTop=" + QByteArray::number(frame.top() * 15) +
           "\nMainWidth=" + QByteArray::number(frame.width() * 15) +
           "\nMainHeight=" + QByteArray::number(frame.height() * 15) + "\n";
}

// Our statistics once a case has run: the hand it plays is lost, the one it exits from abandoned.
// The hand ends before the first window closes, so a file without the section gets it first.
const QByteArray kOurStatistics =
    "[Statistics]\nHandsPlayed=1\nHandsWon=0\nHandsLost=1\n"
    "HandsDrawn=0\nTwoCardTwentyOnes=0\nBusts=0\nHandsAbandoned=1\n"
    "CurrentStreak=-1\nLongestWinningStreak=0\nLongestLosingStreak=1\n";

// A settings file of four values in our section, each given as its raw text.
QByteArray OurValues(const char* left, const char* top, const char* width, const char* height) {
    return QByteArray("[Settings]\nMainLeft=") + left + "\nMainTop=" + top +
           "\nMainWidth=" + width + "\nMainHeight=" + height + "\n";
}

QByteArray Garbage() {
    std::mt19937 bytes(11);
    QByteArray garbage;
    for (int index = 0; index < 4096; ++index) {
        garbage.append(static_cast<char>(bytes() % 256));
    }
    // What an INI reader cares about most, among the noise.
    const char kSyntax[] = "\0[\r=\\\n[Settings\n\xff\xfe=\n";
    return garbage + QByteArray(kSyntax, sizeof kSyntax - 1) + garbage.left(100);
}

const QByteArray kForeignText = "; Written by hand\n"
                                "[Zeta]\n"
                                "b=2\n"
                                "a=1\n"
                                "\n"
                                "[Settings]\n"
                                "Colour=red\n"
                                "MainLeft = 3000\r\n"
                                "MainTop=1500\n"
                                "MainWidth=9000\n"
                                "\n"
                                "[Alpha]\n"
                                "name=h\xe9llo\n"
                                "path=\"C:\\\\Games\"\n"
                                "[Empty]\n";

// Each case sets up the settings folder, says where the first window opens and what the settings
// file must hold once the program has ended; nothing else in the folder may change, and the lock
// taken while the statistics are written is gone. Every case
// starts the program, plays a hand, moves the window, deals a new game and exits through the menu.
struct HostileSettings {
    const char* what;
    void (*make)(const Folder& at);
    QRect openedAt;
    QByteArray (*expectedAfter)(const QByteArray& before, const QRect& saved);
};

// For a file that held our section and nothing else: the same lines, with the stored frame, and
// our statistics below.
QByteArray OnlyOurValuesChange(const QByteArray&, const QRect& saved) {
    return OurSection(saved) + "\n" + kOurStatistics;
}

QByteArray NothingChanges(const QByteArray& before, const QRect&) {
    return before;
}

void WriteValues(const Folder& at, const QByteArray& values) {
    ASSERT_TRUE(QDir().mkpath(at.folder));
    Write(at.file, values);
}

const HostileSettings kCases[] = {
    {"values that are not numbers",
     [](const Folder& at) { WriteValues(at, OurValues("abc", "12px", "0x2000", "1,5")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"empty values", [](const Folder& at) { WriteValues(at, OurValues("", "", "", "")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"negative values",
     [](const Folder& at) { WriteValues(at, OurValues("-3000", "-1500", "-8520", "-3975")); },
     QRect(-200, -100, 568, 265), OnlyOurValuesChange},
    {"huge values",
     [](const Folder& at) { WriteValues(at, OurValues("1e30", "-1e30", "1e30", "3.4e38")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"not a number",
     [](const Folder& at) { WriteValues(at, OurValues("nan", "NaN", "-nan", "NAN")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"infinities",
     [](const Folder& at) { WriteValues(at, OurValues("inf", "-inf", "Infinity", "INF")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"a file of garbage bytes", [](const Folder& at) { WriteValues(at, Garbage()); }, kDefaultFrame,
     [](const QByteArray& before, const QRect& saved) {
         return before + (before.endsWith('\n') ? "\n" : "\n\n") + kOurStatistics + "\n" +
                OurSection(saved);
     }},
    {"other sections and keys", [](const Folder& at) { WriteValues(at, kForeignText); },
     QRect(200, 100, 600, 265),
     [](const QByteArray& before, const QRect& saved) {
         QByteArray after = before;
         after.replace("MainLeft = 3000\r",
                       "MainLeft = " + QByteArray::number(saved.left() * 15) + "\r");
         after.replace("MainTop=1500", "MainTop=" + QByteArray::number(saved.top() * 15));
         after.replace("MainWidth=9000\n", "MainWidth=9000\nMainHeight=3975\n");
         return after + "\n" + kOurStatistics;
     }},
    {"a file where the settings folder belongs",
     [](const Folder& at) { Write(at.folder, "not a folder\n"); }, kDefaultFrame, NothingChanges},
    {"a folder where the settings file belongs",
     [](const Folder& at) { ASSERT_TRUE(QDir().mkpath(at.file)); }, kDefaultFrame, NothingChanges},
    {"a named pipe where the settings file belongs",
     [](const Folder& at) {
         ASSERT_TRUE(QDir().mkpath(at.folder));
         ASSERT_EQ(mkfifo(QFile::encodeName(at.file).constData(), 0600), 0);
     },
     kDefaultFrame, NothingChanges},
    {"a settings file we cannot read",
     [](const Folder& at) {
         WriteValues(at, OurValues("3000", "1500", "9000", "4500"));
         ASSERT_TRUE(QFile::setPermissions(at.file, QFile::WriteOwner));
         FilePermissionsEnforced asAnOrdinaryUser;
         ASSERT_FALSE(QFile(at.file).open(QIODevice::ReadOnly))
             << "the file must really refuse reading";
     },
     kDefaultFrame, NothingChanges},
    {"a settings folder we cannot write",
     [](const Folder& at) {
         WriteValues(at, OurValues("3000", "1500", "9000", "4500"));
         ASSERT_TRUE(QFile::setPermissions(at.file, QFile::ReadOwner | QFile::ReadOther));
         ASSERT_TRUE(QFile::setPermissions(at.folder, QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
         FilePermissionsEnforced asAnOrdinaryUser;
         ASSERT_FALSE(QFile(at.folder + "/probe").open(QIODevice::WriteOnly))
             << "the folder must really refuse writing";
     },
     QRect(200, 100, 600, 300), NothingChanges},
};

} // namespace

// Bytes as C would write them, so that a difference in a file can be read.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\n') {
            *out << "\\n";
        } else if (code >= 0x20 && code < 0x7f && byte != '"' && byte != '\\') {
            *out << byte;
        } else {
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{code} << std::dec;
        }
    }
    *out << '"';
}

using HostileSettingsFile = TableFixture;

namespace {

struct GameRun {
    int status = -1;
    QRect openedAt;
    QRect reopenedAt; // where the new game opened, and so what the program stored at its end
};

// Starts the program, plays a hand, moves the window, deals a new game and exits through the
// menu.
GameRun PlayAndExit(krandel::GameState& state, krandel::SettingsStore& store) {
    // Every case is a fresh run of the program, which starts from a game never dealt.
    krandel::ResetGame(state);
    std::deque<double> deals = DealStartingWith({{2, 1}, {3, 1}});
    const std::deque<double> second = DealStartingWith({{4, 1}, {6, 1}});
    deals.insert(deals.end(), second.begin(), second.end());
    ScriptedRandom twoDeals(deals);
    krandel::Lifecycle lifecycle(state, twoDeals, store);
    GameRun run;
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        run.openedAt = lifecycle.Table()->frameGeometry();
        lifecycle.Table()->findChild<QPushButton*>("Command1")->click();
        lifecycle.Table()->findChild<QPushButton*>("Command2")->click();
        lifecycle.Table()->move(kMovedTo);
        lifecycle.Table()->findChild<QPushButton*>("Command3")->click();
        run.reopenedAt = lifecycle.Table()->frameGeometry();
        lifecycle.Table()->findChild<QAction*>("mnuFileExit")->trigger();
    });
    run.status = QApplication::exec();
    return run;
}

} // namespace

TEST_F(HostileSettingsFile, TheGameStartsPlaysAndExitsAndNothingButOurValuesChanges) {
    const QString file = QStringLiteral("Krandel/Krandel.conf");
    for (const HostileSettings& hostile : kCases) {
        SCOPED_TRACE(hostile.what);
        QTemporaryDir home;
        UseSettingsFolder(home.path());
        const Folder at{home.filePath("Krandel"), home.filePath(file)};
        hostile.make(at);
        const std::map<QString, QByteArray> before = Snapshot(home.path());

        GameRun run;
        {
            FilePermissionsEnforced asAnOrdinaryUser;
            krandel::SettingsStore store;
            run = PlayAndExit(state, store);
        }
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.openedAt, hostile.openedAt);
        EXPECT_EQ(run.reopenedAt, QRect(kMovedTo, hostile.openedAt.size()))
            << "a new game opens where the last one was, stored or not";

        std::map<QString, QByteArray> expected = before;
        const QByteArray after = hostile.expectedAfter(
            before.contains(file) ? before.at(file) : QByteArray(), run.reopenedAt);
        if (after.isEmpty()) {
            expected.erase(file);
        } else {
            expected[file] = after;
        }
        EXPECT_EQ(Snapshot(home.path()), expected);
        // Lets the temporary folder go, for a user who is not root.
        QFile::setPermissions(at.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
