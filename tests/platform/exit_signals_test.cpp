/*
 * Tests ExitSignals and SurviveBrokenPipes. ExitSignals runs the given function from the Qt event
 * loop after SIGTERM, SIGHUP or SIGINT, rather than inside the handler. It keeps a signal that was
 * ignored from the start ignored, and once destroyed it leaves SIGTERM ignored instead of handled.
 * After SurviveBrokenPipes, a write to a pipe with no reader fails with EPIPE instead of ending
 * the process.
 */
#include "exit_signals.h"

#include <QTest>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The parameter is the signal number to raise.
class EndingSignal : public testing::TestWithParam<int> {};

// The handler only notes the signal; the exit runs once the event loop comes round.
TEST_P(EndingSignal, RunsTheExitFromTheEventLoop) {
    int exits = 0;
    krandel::ExitSignals watch([&exits] { ++exits; });
    // raise returns only after the handler has run, so exits still being 0 shows the handler did
    // not call the function.
    ASSERT_EQ(raise(GetParam()), 0);
    EXPECT_EQ(exits, 0) << "nothing runs inside the handler";
    // Spins the event loop until the function has run or qWaitFor's timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([&exits] { return exits > 0; }));
    EXPECT_EQ(exits, 1);
}

INSTANTIATE_TEST_SUITE_P(SessionTerminalAndCtrlC, EndingSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             // Gives signal names such as TERM, HUP and INT as the test names.
                             return std::string(sigabbrev_np(info.param));
                         });

using SignalHandler = void (*)(int);

// Passing null as the new action only reads the current handler, without changing it.
SignalHandler HandlerOf(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

TEST(ExitSignals, ASignalIgnoredFromTheStartStaysIgnored) {
    ASSERT_NE(std::signal(SIGHUP, SIG_IGN), SIG_ERR);
    {
        krandel::ExitSignals watch([] {});
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN) << "as nohup started the program";
        EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
    }
    // Gone, it leaves no handler behind to write into its closed pipe.
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_IGN);
}

TEST(ExitSignals, AWriteWhoseReaderHasGoneFailsInsteadOfEndingTheProgram) {
    krandel::SurviveBrokenPipes();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    // Without SurviveBrokenPipes, SIGPIPE's default action would end the test process at this
    // write.
    const char byte = 0;
    EXPECT_EQ(write(ends[1], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

} // namespace
