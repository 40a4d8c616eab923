// Real child programs: a start gives the child's id and name, ending one takes it off the record
// and ends the process, a child that ends by itself leaves the record, and none outlives the
// record that started it.
#include "real_wait.h"

#include "platform/qt_child_processes.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The process is gone (reaped, not only ended).
bool gone(qint64 pid) {
    return ::kill(pid_t(pid), 0) != 0;
}

TEST(QtChildProcesses, StartEndAndTheRecord) {
    platform::QtClock clock;
    auto children = std::make_unique<platform::QtChildProcesses>();

    const qint64 sleeper = children->start("/bin/sleep", {"30"}, QDir::tempPath());
    ASSERT_GT(sleeper, 0);
    ASSERT_EQ(children->running().size(), 1u);
    EXPECT_EQ(children->running()[0].name, "sleep");
    EXPECT_EQ(children->running()[0].pid, sleeper);
    EXPECT_FALSE(gone(sleeper));

    EXPECT_FALSE(children->terminate(sleeper + 100000)) << "not one of ours";
    EXPECT_TRUE(children->terminate(sleeper));
    EXPECT_TRUE(children->running().empty());
    EXPECT_FALSE(children->terminate(sleeper)) << "ended once";
    EXPECT_TRUE(RunRealUntil(
        clock, [&] { return gone(sleeper); }, 5000));

    const qint64 quick = children->start("/bin/sh", {"-c", "exit 0"}, QDir::tempPath());
    ASSERT_GT(quick, 0);
    EXPECT_TRUE(RunRealUntil(
        clock, [&] { return children->running().empty(); }, 5000));

    EXPECT_EQ(children->start("/nonexistent/rezuv-ucon", {}, QDir::tempPath()), 0);
    EXPECT_TRUE(children->running().empty());

    const qint64 kept = children->start("/bin/sleep", {"30"}, QDir::tempPath());
    ASSERT_GT(kept, 0);
    children.reset();
    EXPECT_TRUE(RunRealUntil(
        clock, [&] { return gone(kept); }, 5000));
}

}  // namespace
