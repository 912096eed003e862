/*
 * Tests UnopenableDisplay and NoDisplayLine. UnopenableDisplay takes argc and argv as a program
 * gets them and lists, in Qt's order, why each platform Qt would try cannot show a window.
 * NoDisplayLine turns such a list into one message. For each case, SetUp saves and unsets every
 * display variable, the case sets its own, and TearDown restores what was saved. The stands lambda
 * maps the values kEmptyRuntime and kSilentXDisplay to the path of a fresh temporary folder and
 * the address of a SilentXServer. Reasons are compared one by one.
 */
#include "display_check.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using krandel::UnopenablePlatform;
using Why = UnopenablePlatform::Why;

// The variables Qt and the check read to choose and open a display; each case sets its own and
// the rest are unset, and all are put back afterwards.
const char* const kDisplayVariables[] = {
    "QT_QPA_PLATFORM",     "QT_QPA_PLATFORM_PLUGIN_PATH", "DISPLAY",         "XDG_SESSION_TYPE",
    "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",         "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY",
    "WAYLAND_SOCKET",
};

// No X server listens at this display, and no compositor in an empty runtime folder.
constexpr const char* kDeadXDisplay = ":1999";
constexpr const char* kEmptyRuntime = "<empty folder>";
// A display whose server takes the connection and never says a word, as a hung one does.
constexpr const char* kSilentXDisplay = "<silent display>";

// Listens for X11 clients over TCP and never answers them: the system takes the connection on its
// behalf, and the client waits for a greeting that never comes.
class SilentXServer {
public:
    SilentXServer() {
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int display = 100; socket_ >= 0 && display < 1000; ++display) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
            if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                listen(socket_, 4) == 0) {
                name_ = "127.0.0.1:" + std::to_string(display);
                return;
            }
        }
    }
    // Closes only a socket that was actually opened.
    ~SilentXServer() {
        if (socket_ >= 0) {
            close(socket_);
        }
    }
    // Copying is deleted so the one descriptor is closed exactly once.
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;

    // Empty when no port was free.
    const std::string& Display() const { return name_; }

private:
    // -1 means no socket.
    int socket_ = -1;
    std::string name_;
};

// One case. name becomes the test's name. environment is set after all display variables are
// cleared. arguments follow the program name in argv. An empty reasons list means the platform
// opens.
struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<const char*> arguments;
    std::vector<std::pair<Why, QString>> reasons; // what each platform tried says, in Qt's order
};

// For WaylandDisplayFails the expected name is appended to the temporary runtime path, giving that
// folder plus "/wayland-0". The last case checks that options after a colon in QT_QPA_PLATFORM do
// not stop the offscreen platform opening.
const Case kCases[] = {
    {"OffscreenOpens", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}},
    {"X11WithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}, {}, {{Why::NoXDisplayNamed, ""}}},
    {"XDisplayNobodyServes",
     {{"DISPLAY", kDeadXDisplay}},
     {},
     {{Why::XDisplayFails, kDeadXDisplay}}},
    {"XDisplayThatNeverAnswers",
     {{"DISPLAY", kSilentXDisplay}},
     {},
     {{Why::XDisplayFails, kSilentXDisplay}}},
    {"CommandLineDisplayBeforeDisplay",
     {{"DISPLAY", ":0"}},
     {"-display", kDeadXDisplay},
     {{Why::XDisplayFails, kDeadXDisplay}}},
    {"CommandLinePlatformBeforeEnvironment",
     {{"QT_QPA_PLATFORM", "offscreen"}},
     {"--platform", "nosuch"},
     {{Why::NoSuchPlatform, "nosuch"}}},
    {"WaylandSessionTriesWaylandThenX11",
     {{"XDG_SESSION_TYPE", "wayland"}},
     {},
     {{Why::NoWaylandRuntime, ""}, {Why::NoXDisplayNamed, ""}}},
    {"WaylandDisplayNobodyServes",
     {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", kEmptyRuntime}},
     {},
     {{Why::WaylandDisplayFails, "/wayland-0"}}},
    {"PlatformOptionsAreNoPartOfItsName", {{"QT_QPA_PLATFORM", "offscreen:size=800x600"}}, {}, {}},
};

// Lets gtest print a Case by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// runtime and silentServer are made anew for each case, before SetUp runs.
class UnopenableDisplay : public testing::TestWithParam<Case> {
protected:
    // Unsetting every variable keeps the environment the test run started with from leaking into a
    // case.
    void SetUp() override {
        for (const char* name : kDisplayVariables) {
            if (qEnvironmentVariableIsSet(name)) {
                saved_[name] = qgetenv(name);
            }
            qunsetenv(name);
        }
    }

    // Unsetting everything first also removes variables a case set that were unset before.
    void TearDown() override {
        for (const char* name : kDisplayVariables) {
            qunsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            qputenv(name.c_str(), value);
        }
    }

    QTemporaryDir runtime;
    SilentXServer silentServer;

private:
    std::map<std::string, QByteArray> saved_;
};

TEST_P(UnopenableDisplay, SaysWhyEachPlatformQtWouldTryCannotShowAWindow) {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_FALSE(silentServer.Display().empty()) << "no free port for the silent display";
    // Leaves every other value unchanged.
    const auto stands = [this](const std::string& value) {
        return value == kEmptyRuntime     ? runtime.path().toStdString()
               : value == kSilentXDisplay ? silentServer.Display()
                                          : value;
    };
    for (const auto& [name, value] : GetParam().environment) {
        qputenv(name.c_str(), QByteArray::fromStdString(stands(value)));
    }
    // argv[0] is the program name. const_cast is needed because argv is char* while the literals
    // are const.
    std::vector<char*> argv{const_cast<char*>("krandel")};
    for (const char* argument : GetParam().arguments) {
        argv.push_back(const_cast<char*>(argument));
    }

    const QList<UnopenablePlatform> reasons =
        krandel::UnopenableDisplay(static_cast<int>(argv.size()), argv.data());

    // Asserted rather than expected, so the loop below never indexes past either list.
    ASSERT_EQ(reasons.size(), static_cast<qsizetype>(GetParam().reasons.size()));
    for (qsizetype index = 0; index < reasons.size(); ++index) {
        const auto& [why, name] = GetParam().reasons[static_cast<std::size_t>(index)];
        EXPECT_EQ(reasons[index].why, why) << index;
        if (why == Why::WaylandDisplayFails) {
            EXPECT_EQ(reasons[index].name, runtime.path() + name);
        } else {
            EXPECT_EQ(reasons[index].name, QString::fromStdString(stands(name.toStdString())))
                << index;
        }
        if (why == Why::NoSuchPlatform) {
            // Also checks that an unknown platform's reason lists the platforms available.
            EXPECT_TRUE(reasons[index].known.contains("offscreen")) << "the platforms there are";
        }
    }
}

// Names the instances after each Case, so each name must be a valid test name.
INSTANTIATE_TEST_SUITE_P(Platforms, UnopenableDisplay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Reasons are joined with "; " in the order given, each phrased from its Why and name, and the
// line ends with how to start.
TEST(NoDisplayLine, NamesEveryReasonAndHowToStart) {
    const QString line = krandel::NoDisplayLine(
        {{Why::NoWaylandRuntime, {}, {}}, {Why::XDisplayFails, kDeadXDisplay, {}}});
    EXPECT_EQ(line, "Krandel cannot start: no Wayland display can be found, as XDG_RUNTIME_DIR is "
                    "not set; the X display \":1999\" cannot be opened. Start it from a desktop "
                    "session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY "
                    "(Wayland).");
}

} // namespace
