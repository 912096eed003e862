#include "display_check.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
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

struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<const char*> arguments;
    std::vector<std::pair<Why, QString>> reasons; // what each platform tried says, in Qt's order
};

const Case kCases[] = {
    {"OffscreenOpens", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}},
    {"X11WithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}, {}, {{Why::NoXDisplayNamed, ""}}},
    {"XDisplayNobodyServes",
     {{"DISPLAY", kDeadXDisplay}},
     {},
     {{Why::XDisplayFails, kDeadXDisplay}}},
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

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class UnopenableDisplay : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        for (const char* name : kDisplayVariables) {
            if (qEnvironmentVariableIsSet(name)) {
                saved_[name] = qgetenv(name);
            }
            qunsetenv(name);
        }
    }

    void TearDown() override {
        for (const char* name : kDisplayVariables) {
            qunsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            qputenv(name.c_str(), value);
        }
    }

    QTemporaryDir runtime;

private:
    std::map<std::string, QByteArray> saved_;
};

TEST_P(UnopenableDisplay, SaysWhyEachPlatformQtWouldTryCannotShowAWindow) {
    ASSERT_TRUE(runtime.isValid());
    for (const auto& [name, value] : GetParam().environment) {
        qputenv(name.c_str(), value == kEmptyRuntime ? runtime.path().toLocal8Bit()
                                                     : QByteArray::fromStdString(value));
    }
    std::vector<char*> argv{const_cast<char*>("krandel")};
    for (const char* argument : GetParam().arguments) {
        argv.push_back(const_cast<char*>(argument));
    }

    const QList<UnopenablePlatform> reasons =
        krandel::UnopenableDisplay(static_cast<int>(argv.size()), argv.data());

    ASSERT_EQ(reasons.size(), static_cast<qsizetype>(GetParam().reasons.size()));
    for (qsizetype index = 0; index < reasons.size(); ++index) {
        const auto& [why, name] = GetParam().reasons[static_cast<std::size_t>(index)];
        EXPECT_EQ(reasons[index].why, why) << index;
        if (why == Why::WaylandDisplayFails) {
            EXPECT_EQ(reasons[index].name, runtime.path() + name);
        } else {
            EXPECT_EQ(reasons[index].name, name) << index;
        }
        if (why == Why::NoSuchPlatform) {
            EXPECT_TRUE(reasons[index].known.contains("offscreen")) << "the platforms there are";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, UnopenableDisplay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(NoDisplayLine, NamesEveryReasonAndHowToStart) {
    const QString line = krandel::NoDisplayLine(
        {{Why::NoWaylandRuntime, {}, {}}, {Why::XDisplayFails, kDeadXDisplay, {}}});
    EXPECT_EQ(line, "Krandel cannot start: no Wayland display can be found, as XDG_RUNTIME_DIR is "
                    "not set; the X display \":1999\" cannot be opened. Start it from a desktop "
                    "session, or name a running display in DISPLAY (X11) or WAYLAND_DISPLAY "
                    "(Wayland).");
}

} // namespace
