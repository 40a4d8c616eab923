// A stop request sent as a real signal reaches the event loop as an ordinary call, once per
// signal, and the signals get their default action back when the source goes.
#include "platform/posix_stop_signals.h"
#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

// Events handled as they come until want calls arrived or 10 s passed.
bool waitForCalls(const std::vector<int>& calls, std::size_t want) {
    platform::QtClock clock;
    bool timeUp = false;
    const auto deadline = clock.schedule(10000, [&timeUp] { timeUp = true; });
    while (calls.size() < want && !timeUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    clock.cancel(deadline);
    return calls.size() >= want;
}

TEST(StopSignals, EachSignalSentReachesTheEventLoopAsACall) {
    std::vector<int> calls;
    {
        platform::PosixStopSignals source;
        ASSERT_TRUE(source.installed());
        source.setOnStop([&calls](int signal) { calls.push_back(signal); });
        for (const int signal : platform::PosixStopSignals::kSignals)
            ASSERT_EQ(::raise(signal), 0);
        // Nothing is called inside the handler: the calls wait for the event loop.
        EXPECT_TRUE(calls.empty());
        ASSERT_TRUE(waitForCalls(calls, 3));
        EXPECT_EQ(calls, (std::vector<int>{SIGTERM, SIGHUP, SIGINT}));
    }
    // Gone with the source: the default action is back.
    for (const int signal : platform::PosixStopSignals::kSignals) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

}  // namespace
