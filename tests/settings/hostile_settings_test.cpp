#include "file_permissions.h"
#include "guarded_event_loop.h"
#include "lifecycle.h"
#include "table_fixture.h"
#include "twips.h"

#include <QAction>
#include <QByteArray>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

namespace {

// Where every case moves its window before dealing a new game; the new game opens there, and
// that is the frame the program stores when it ends.
const QPoint kMovedTo(100, 50);
const QRect kDefaultFrame(67, 67, 568, 265);
// The offscreen platform's one screen, all of it available.
const QRect kScreen(0, 0, 800, 800);

struct Folder {
    fs::path folder; // the settings folder, where the store keeps its file
    fs::path file;
};

QByteArray Bytes(const fs::path& path) {
    return QByteArray::fromStdString(path.native());
}

QByteArray ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return QByteArray::fromStdString(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// Every entry under the folder, named in the file system's own bytes: each file's bytes, and
// where each link points rather than what it leads to.
std::map<QByteArray, QByteArray> Snapshot(const fs::path& root) {
    std::map<QByteArray, QByteArray> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        entries[Bytes(entry.path().lexically_relative(root))] =
            entry.is_symlink()        ? "<link to " + Bytes(fs::read_symlink(entry.path())) + ">"
            : entry.is_directory()    ? QByteArray("<folder>")
            : entry.is_regular_file() ? ReadAll(entry.path())
                                      : QByteArray("<neither file nor folder>");
    }
    return entries;
}

std::set<fs::path> Listing(const fs::path& folder) {
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

void Write(const fs::path& path, const QByteArray& bytes) {
    std::ofstream file(path, std::ios::binary);
    ASSERT_TRUE(file.write(bytes.constData(), bytes.size()) && file.flush()) << path;
}

QByteArray OurSection(const QRect& frame) {
    return QByteArray("[Settings]\nMainLeft=") +
           QByteArray::number(krandel::PixelsToTwips(frame.left())) +
           "\nMainTop=" + QByteArray::number(krandel::PixelsToTwips(frame.top())) +
           "\nMainWidth=" + QByteArray::number(krandel::PixelsToTwips(frame.width())) +
           "\nMainHeight=" + QByteArray::number(krandel::PixelsToTwips(frame.height())) + "\n";
}

// Our statistics once a case has run: the hand it plays is lost, the one it exits from abandoned,
// and so lost as well: two in a row. The hand ends before the first window closes, so a file
// without the section gets it first.
const QByteArray kOurStatistics =
    "[Statistics]\nHandsPlayed=1\nHandsWon=0\nHandsLost=1\n"
    "HandsDrawn=0\nTwoCardTwentyOnes=0\nBusts=0\nHandsAbandoned=1\n"
    "CurrentStreak=-2\nLongestWinningStreak=0\nLongestLosingStreak=2\n";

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

const QByteArray kByteOrderMark = "\xef\xbb\xbf";

// Where the program is to look for its settings: each sets the environment for it below the
// home folder of the case and names the folder it must use.
Folder InConfigHome(const fs::path& home) {
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    return {home / "Krandel", home / "Krandel" / "Krandel.conf"};
}

// A relative value is no config home at all, so the one in the home folder is used.
Folder RelativeConfigHome(const fs::path& home) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", "relative-config", 1);
    return {home / ".config" / "Krandel", home / ".config" / "Krandel" / "Krandel.conf"};
}

// Bytes that are no UTF-8, such as a Latin-1 name, are as good a folder name as any.
Folder ConfigHomeNamedInLatin1(const fs::path& home) {
    const fs::path config = home / "Einstellungen f\xfcr Spiele";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    return {config / "Krandel", config / "Krandel" / "Krandel.conf"};
}

// Each case sets up the settings folder, says where the first window opens and what the settings
// file must hold once the program has ended; nothing else in the folder may change, and the lock
// taken while the statistics are written is gone. Every case
// starts the program, plays a hand, moves the window, deals a new game and exits through the menu.
struct HostileSettings {
    const char* what;
    void (*make)(const Folder& at);
    QRect openedAt;
    QByteArray (*expectedAfter)(const QByteArray& before, const QRect& saved);
    Folder (*where)(const fs::path& home) = InConfigHome;
    // Below the home folder: the file the values go into when it is not the settings file itself.
    const char* storedIn = nullptr;
    // Below the home folder: a temporary that a save killed at its rename left, which must go.
    const char* leftBehind = nullptr;
};

void PrintTo(const HostileSettings& hostile, std::ostream* out) {
    *out << hostile.what;
}

// For a file that held our section and nothing else: the same lines, with the stored frame, and
// our statistics below.
QByteArray OnlyOurValuesChange(const QByteArray&, const QRect& saved) {
    return OurSection(saved) + "\n" + kOurStatistics;
}

QByteArray NothingChanges(const QByteArray& before, const QRect&) {
    return before;
}

void WriteValues(const Folder& at, const QByteArray& values) {
    fs::create_directories(at.folder);
    Write(at.file, values);
}

void WriteFrame300By200At100(const Folder& at) {
    WriteValues(at, OurValues("3000", "1500", "9000", "4500"));
}

// The settings folder on a file system of its own, holding the file and filled to the last block.
void OnAFullDisk(const Folder& at, const QByteArray& text) {
    fs::create_directories(at.folder);
    if (mount("krandel-full-disk", at.folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") !=
        0) {
        GTEST_SKIP() << "a full disk is a small tmpfs mounted on the settings folder, and "
                        "mounting is not permitted here: "
                     << std::strerror(errno);
    }
    Write(at.file, text);
    std::ofstream filler(at.folder / "filler", std::ios::binary);
    const std::string block(512, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
    struct statvfs disk {};
    ASSERT_EQ(statvfs(at.folder.c_str(), &disk), 0);
    ASSERT_EQ(disk.f_bavail, 0U) << "the disk must really be full";
}

// A file system mounted by a case goes when the case ends, whatever happened; anything else
// there is no mount point and stays.
struct UnmountedAfterwards {
    fs::path folder;
    ~UnmountedAfterwards() { umount2(folder.c_str(), MNT_DETACH | UMOUNT_NOFOLLOW); }
};

const HostileSettings kCases[] = {
    {"values that are not numbers",
     [](const Folder& at) { WriteValues(at, OurValues("abc", "12px", "0x2000", "1,5")); },
     kDefaultFrame, OnlyOurValuesChange},
    {"empty values", [](const Folder& at) { WriteValues(at, OurValues("", "", "", "")); },
     kDefaultFrame, OnlyOurValuesChange},
    // Above and left of the screen the title bar is out of reach.
    {"negative values",
     [](const Folder& at) { WriteValues(at, OurValues("-3000", "-1500", "-8520", "-3975")); },
     QRect(0, 0, 568, 265), OnlyOurValuesChange},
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
                       "MainLeft = " + QByteArray::number(krandel::PixelsToTwips(saved.left())) +
                           "\r");
         after.replace("MainTop=1500",
                       "MainTop=" + QByteArray::number(krandel::PixelsToTwips(saved.top())));
         after.replace("MainWidth=9000\n", "MainWidth=9000\nMainHeight=3975\n");
         return after + "\n" + kOurStatistics;
     }},
    {"a file where the settings folder belongs",
     [](const Folder& at) { Write(at.folder, "not a folder\n"); }, kDefaultFrame, NothingChanges},
    {"a folder where the settings file belongs",
     [](const Folder& at) { fs::create_directories(at.file); }, kDefaultFrame, NothingChanges},
    {"a named pipe where the settings file belongs",
     [](const Folder& at) {
         fs::create_directories(at.folder);
         ASSERT_EQ(mkfifo(at.file.c_str(), 0600), 0);
     },
     kDefaultFrame, NothingChanges},
    {"a settings file we cannot read",
     [](const Folder& at) {
         WriteFrame300By200At100(at);
         fs::permissions(at.file, fs::perms::owner_write, fs::perm_options::replace);
         FilePermissionsEnforced asAnOrdinaryUser;
         ASSERT_FALSE(std::ifstream(at.file)) << "the file must really refuse reading";
     },
     kDefaultFrame, NothingChanges},
    {"a settings folder we cannot write",
     [](const Folder& at) {
         WriteFrame300By200At100(at);
         fs::permissions(at.file, fs::perms::owner_read | fs::perms::others_read,
                         fs::perm_options::replace);
         fs::permissions(at.folder,
                         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec,
                         fs::perm_options::replace);
         FilePermissionsEnforced asAnOrdinaryUser;
         ASSERT_FALSE(std::ofstream(at.folder / "probe"))
             << "the folder must really refuse writing";
     },
     QRect(200, 100, 600, 300), NothingChanges},
    {"a full disk", [](const Folder& at) { OnAFullDisk(at, kForeignText); },
     QRect(200, 100, 600, 265), NothingChanges},
    {"a link to itself",
     [](const Folder& at) {
         fs::create_directories(at.folder);
         fs::create_symlink(at.file.filename(), at.file);
     },
     kDefaultFrame, NothingChanges},
    {"a loop of two links",
     [](const Folder& at) {
         fs::create_directories(at.folder);
         fs::create_symlink("Other.conf", at.file);
         fs::create_symlink(at.file.filename(), at.folder / "Other.conf");
     },
     kDefaultFrame, NothingChanges},
    {"a link to a settings file kept elsewhere",
     [](const Folder& at) {
         WriteFrame300By200At100({at.folder / "kept", at.folder / "kept" / "Kept.conf"});
         fs::create_symlink("kept/Kept.conf", at.file);
     },
     QRect(200, 100, 600, 300), OnlyOurValuesChange, InConfigHome, "Krandel/kept/Kept.conf"},
    {"a relative config home", WriteFrame300By200At100, QRect(200, 100, 600, 300),
     OnlyOurValuesChange, RelativeConfigHome},
    {"a config home named in Latin-1", WriteFrame300By200At100, QRect(200, 100, 600, 300),
     OnlyOurValuesChange, ConfigHomeNamedInLatin1},
    {"a byte-order mark before our section",
     [](const Folder& at) {
         WriteValues(at, kByteOrderMark + OurValues("3000", "1500", "9000", "4500"));
     },
     QRect(200, 100, 600, 300),
     [](const QByteArray&, const QRect& saved) {
         return kByteOrderMark + OurSection(saved) + "\n" + kOurStatistics;
     }},
    {"Windows line ends and half our section",
     [](const Folder& at) {
         WriteValues(at, "[Zeta]\r\na=1\r\n\r\n[Settings]\r\nMainLeft=3000\r\nMainTop=1500\r\n");
     },
     QRect(200, 100, 568, 265),
     [](const QByteArray&, const QRect& saved) {
         return "[Zeta]\r\na=1\r\n\r\n" +
                QByteArray(OurSection(saved) + "\n" + kOurStatistics).replace("\n", "\r\n");
     }},
    {"Windows line ends, a byte-order mark and no section of ours",
     [](const Folder& at) { WriteValues(at, kByteOrderMark + "[Zeta]\r\na=1"); }, kDefaultFrame,
     [](const QByteArray& before, const QRect& saved) {
         return before + "\r\n\r\n" +
                QByteArray(kOurStatistics + "\n" + OurSection(saved)).replace("\n", "\r\n");
     }},
    {"a title bar above the screen",
     [](const Folder& at) { WriteValues(at, OurValues("1500", "-3000", "8520", "3975")); },
     QRect(100, 0, 568, 265), OnlyOurValuesChange},
    {"a title bar all but 50 pixels left of the screen",
     [](const Folder& at) { WriteValues(at, OurValues("-7770", "1500", "8520", "3975")); },
     QRect(0, 100, 568, 265), OnlyOurValuesChange},
    {"a frame larger than the screen",
     [](const Folder& at) { WriteValues(at, OurValues("1500", "1500", "15000", "30000")); },
     QRect(0, 0, 800, 800), OnlyOurValuesChange},
    // A frame that fits the screen opens wholly on it, moved the least way.
    {"a frame half off the screen with its title bar in reach",
     [](const Folder& at) { WriteValues(at, OurValues("-4500", "7500", "8520", "3975")); },
     QRect(0, 500, 568, 265), OnlyOurValuesChange},
    {"a frame near the bottom of the screen",
     [](const Folder& at) { WriteValues(at, OurValues("1500", "11850", "8520", "3975")); },
     QRect(100, 535, 568, 265), OnlyOurValuesChange},
    // As an editor does, a link to a file not yet there is followed and the file made; a link into
    // a folder not there, perhaps on a disk not mounted now, makes no folder and writes nothing.
    {"a link to a file not there yet",
     [](const Folder& at) {
         fs::create_directories(at.folder / "kept");
         fs::create_symlink("kept/Kept.conf", at.file);
     },
     kDefaultFrame,
     [](const QByteArray&, const QRect& saved) {
         return kOurStatistics + "\n" + OurSection(saved);
     },
     InConfigHome, "Krandel/kept/Kept.conf"},
    {"a link into a folder that is not there",
     [](const Folder& at) {
         fs::create_directories(at.folder);
         fs::create_symlink("../Unmounted/Krandel/Krandel.conf", at.file);
     },
     kDefaultFrame, NothingChanges},
    {"a temporary left by a save killed at its rename, beside files that only look like one",
     [](const Folder& at) {
         WriteFrame300By200At100(at);
         Write(at.folder / "Krandel.conf.saving-k3x9qa", "[Settings]\nMainLeft=30");
         for (const char* keep : {"Krandel.conf.saving-k3x9q", "Krandel.conf.backup",
                                  "Other.conf.saving-k3x9qa", "Krandel.conf.saving-K3X9QA"}) {
             Write(at.folder / keep, "kept\n");
         }
     },
     QRect(200, 100, 600, 300), OnlyOurValuesChange, InConfigHome, nullptr,
     "Krandel/Krandel.conf.saving-k3x9qa"},
};

std::string RowName(const testing::TestParamInfo<HostileSettings>& row) {
    std::string name;
    for (const char* letter = row.param.what; *letter != '\0'; ++letter) {
        if (std::isalnum(static_cast<unsigned char>(*letter))) {
            name += *letter;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

// The variables the cases change, as they were before.
class EnvironmentRestored {
public:
    ~EnvironmentRestored() {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", configHome_);
    }

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> home_ = Get("HOME");
    std::optional<std::string> configHome_ = Get("XDG_CONFIG_HOME");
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

namespace {

struct GameRun {
    std::optional<int> status; // nothing when the program never ended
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
    run.status = RunEventLoop();
    return run;
}

class HostileSettingsFile : public TableFixture,
                            public testing::WithParamInterface<HostileSettings> {};

TEST_P(HostileSettingsFile, TheGameStartsPlaysAndExitsAndNothingButOurValuesChanges) {
    const HostileSettings& hostile = GetParam();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kScreen)
        << "the frames above are placed on this screen";
    QTemporaryDir temporary;
    const fs::path home = temporary.path().toStdString();
    const EnvironmentRestored environment;
    const Folder at = hostile.where(home);
    const UnmountedAfterwards unmounted{at.folder};
    hostile.make(at);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const QByteArray file =
        Bytes((hostile.storedIn ? home / hostile.storedIn : at.file).lexically_relative(home));
    const std::map<QByteArray, QByteArray> before = Snapshot(home);
    const std::set<fs::path> workingFolder = Listing(fs::current_path());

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

    std::map<QByteArray, QByteArray> expected = before;
    expected[file] = hostile.expectedAfter(before.contains(file) ? before.at(file) : QByteArray(),
                                           run.reopenedAt);
    if (expected[file].isEmpty()) {
        expected.erase(file);
    }
    if (hostile.leftBehind) {
        expected.erase(Bytes(fs::path(hostile.leftBehind)));
    }
    EXPECT_EQ(Snapshot(home), expected);
    EXPECT_EQ(Listing(fs::current_path()), workingFolder) << "nothing lands in the working folder";
    // Lets the temporary folder go, for a user who is not root.
    std::error_code ignored;
    fs::permissions(at.folder, fs::perms::owner_all, fs::perm_options::add, ignored);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSettingsFile, testing::ValuesIn(kCases), RowName);

using SettingsOnAFullDisk = TableFixture;

TEST_F(SettingsOnAFullDisk, KeepTheOldFileAndAreWrittenOnceThereIsRoomAgain) {
    const EnvironmentRestored environment;
    const Folder at = InConfigHome(settingsDir.path().toStdString());
    const UnmountedAfterwards unmounted{at.folder};
    OnAFullDisk(at, kForeignText);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    krandel::SettingsStore store;
    store.SaveSetting(QStringLiteral("MainHeight"), QStringLiteral("4500"));
    store.Flush();
    store.FinishWriting();
    EXPECT_EQ(ReadAll(at.file), kForeignText);
    EXPECT_EQ(Listing(at.folder), (std::set<fs::path>{"Krandel.conf", "filler"}))
        << "a half-written file is not left behind";

    fs::remove(at.folder / "filler");
    store.SaveSetting(QStringLiteral("MainHeight"), QStringLiteral("4500"));
    store.Flush();
    store.FinishWriting();
    QByteArray expected = kForeignText;
    EXPECT_EQ(ReadAll(at.file),
              expected.replace("MainWidth=9000\n", "MainWidth=9000\nMainHeight=4500\n"));
}

} // namespace
