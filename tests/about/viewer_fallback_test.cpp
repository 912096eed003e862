/*
 * Runs the About box's System Info button with the real registry, lookup and launch, but with PATH
 * pointed at a temporary folder. It checks which system viewer starts and what happens when none
 * is found. PathOverride restores PATH afterwards, and MessageBoxAnswerer closes any message box
 * so a failed lookup cannot block the test.
 */
#include "frm_about.h"
#include "temp_folder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Puts PATH back as it was.
class PathOverride {
public:
    // Records PATH, or the fact that it was unset, before replacing it for the object's lifetime.
    explicit PathOverride(const std::string& folders) : saved_(Read(std::getenv("PATH"))) {
        setenv("PATH", folders.c_str(), 1);
    }
    ~PathOverride() {
        if (saved_) {
            setenv("PATH", saved_->c_str(), 1);
        } else {
            // PATH was absent before, so it is removed rather than set to an empty value.
            unsetenv("PATH");
        }
    }

private:
    static std::optional<std::string> Read(const char* value) {
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::optional<std::string> saved_;
};

// Answers every message box the program shows with OK, noting what it said, so that no test can
// hang on one.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        // Every 20 ms this looks for an active modal QMessageBox, and a tick that finds none does
        // nothing.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                            box->windowModality()});
            box->done(QMessageBox::Ok);
        });
        timer_.start(20);
    }

    struct Seen {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality;
    };
    std::vector<Seen> seen;

private:
    QTimer timer_;
};

class ViewerFallback : public testing::Test {
protected:
    ~ViewerFallback() override { delete box.data(); }

    // The About box exactly as the program makes it: real registry, lookup and launch.
    void ClickSystemInfo() {
        box = new krandel::frmAbout;
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        box->findChild<QPushButton*>("cmdSysInfo")->click();
        // The wait lets the launch or the message box run, along with the answerer's ticks, before
        // the test checks.
        QTest::qWait(100);
    }

    TempFolder folder;
    MessageBoxAnswerer messages;
    QPointer<krandel::frmAbout> box;
};

TEST_F(ViewerFallback, StartsTheViewerFoundOnPath) {
    const fs::path bin = folder.Path() / "bin";
    fs::create_directories(bin);
    const fs::path marker = folder.Path() / "marker";
    WriteMarkerScript(bin / "kinfocenter", marker);
    WriteMarkerScript(bin / "hardinfo", marker);
    const PathOverride path(bin.string());

    ClickSystemInfo();

    // Both viewers are on PATH, yet the marker must name hardinfo, so hardinfo is expected in
    // preference to kinfocenter.
    EXPECT_EQ(AwaitMarker(marker), (bin / "hardinfo").string());
    EXPECT_TRUE(messages.seen.empty());
    EXPECT_TRUE(box->isVisible());
}

TEST_F(ViewerFallback, WithoutAViewerSaysSoOnceAndStaysOpen) {
    // PATH names only the temporary folder, where this test puts no viewer.
    const PathOverride path(folder.Path().string());

    ClickSystemInfo();

    ASSERT_EQ(messages.seen.size(), 1u);
    const MessageBoxAnswerer::Seen& message = messages.seen.front();
    EXPECT_EQ(message.caption, "Krandel");
    EXPECT_EQ(message.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
    EXPECT_EQ(message.modality, Qt::ApplicationModal);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
}

} // namespace
