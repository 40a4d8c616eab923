// Files replaced apart from the event loop: a job keeps part of the old file only while it is
// the file the job names, and the program's writer hands each job to a thread of its own, calls
// back on the event loop in order, and writes what is still handed over when it goes.
#include "integration/real_wait.h"
#include "support/profile_test_files.h"

#include "platform/file_writer.h"
#include "platform/qt_clock.h"
#include "platform/thread_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using profiletest::bytesOf;

std::function<bool(const platform::PieceWriter&)> Writes(const QByteArray& bytes,
                                                         bool fails = false) {
    return [bytes, fails](const platform::PieceWriter& write) { return write(bytes) && !fails; };
}

TEST(RunReplacement, KeepsARangeOfTheOldFileOnlyWhileItIsTheSameFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        qint64 from;
        qint64 to;
        bool tailFails;
        bool written;
        bool kept;
        QByteArray after;
    } cases[] = {
        {"the whole old file", [] {}, 0, 10, false, true, true, "0123456789+tail"},
        {"its middle", [] {}, 3, 7, false, true, true, "3456+tail"},
        {"nothing of it", [] {}, 4, 4, false, true, true, "+tail"},
        {"a range past its end", [] {}, 5, 11, false, true, false, "the whole"},
        {"a range turned round", [] {}, 6, 5, false, true, false, "the whole"},
        {"the file replaced meanwhile",
         [&] { ASSERT_TRUE(platform::ReplaceFile(path, "0123456789")); }, 0, 10, false, true, false,
         "the whole"},
        {"the file gone", [&] { QFile::remove(path); }, 0, 10, false, true, false, "the whole"},
        // Not tried again whole: the old file stays as it was.
        {"the tail failing", [] {}, 0, 10, true, false, false, "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profiletest::putFile(path, "0123456789");
        const std::optional<platform::FileIdentity> of = platform::IdentityOf(path);
        ASSERT_TRUE(of.has_value());
        c.meanwhile();
        platform::Replacement job;
        job.path = path;
        job.keep = platform::Replacement::Keep{*of, c.from, c.to};
        job.tail = Writes("+tail", c.tailFails);
        job.whole = Writes("the whole");
        const platform::Replaced result = platform::RunReplacement(job);
        EXPECT_EQ(result.written, c.written);
        EXPECT_EQ(result.kept, c.kept);
        EXPECT_EQ(bytesOf(path), c.after);
        EXPECT_EQ(result.file, c.written ? platform::IdentityOf(path) : std::nullopt);
        if (c.written) {
            EXPECT_EQ(result.bytesHanded, c.kept ? 5 : 9);
        }
        EXPECT_EQ(result.bytesKept, c.kept ? c.to - c.from : 0);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log1.log"});
    }
    // Nothing kept asked: the whole, or nothing at all where it cannot be made.
    platform::Replacement whole;
    whole.path = path;
    whole.whole = Writes("all of it");
    EXPECT_TRUE(platform::RunReplacement(whole).written);
    EXPECT_EQ(bytesOf(path), "all of it");
    whole.path = dir.filePath(QStringLiteral("gone/log1.log"));
    EXPECT_FALSE(platform::RunReplacement(whole).written);
}

// How long a test waits on the writer's thread or for its dones on the event loop: far past
// what a job of a few bytes takes on a loaded machine, so reaching it is a fault, failed with
// the test's name rather than left hanging.
constexpr std::chrono::seconds kBound{30};
constexpr std::int64_t kBoundMs = std::chrono::milliseconds(kBound).count();

// The event loop run until done() holds, at most kBound.
bool RunUntil(const std::function<bool()>& done) {
    platform::QtClock clock;
    return RunRealUntil(clock, done, kBoundMs);
}

// A gate a job waits at on the writer's thread until the test opens it (at most kBound, so a
// test that failed before opening it does not hang in the writer's end).
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool reached = false;
    std::condition_variable reachedNow;

    void pass() {
        std::unique_lock lock(mutex);
        reached = true;
        reachedNow.notify_all();
        opened.wait_for(lock, kBound, [this] { return open; });
    }
    bool waitReached() {
        std::unique_lock lock(mutex);
        return reachedNow.wait_for(lock, kBound, [this] { return reached; });
    }
    void openNow() {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// A job that waits at the gate before it writes bytes.
platform::Replacement GatedJob(const QString& path, Gate& gate, const QByteArray& bytes) {
    platform::Replacement job;
    job.path = path;
    job.whole = [&gate, bytes](const platform::PieceWriter& write) {
        gate.pass();
        return write(bytes);
    };
    return job;
}

// The caller is not held while a job writes: replace returns with the job still at its gate,
// the file old and nothing told. Once it has written, the dones come on the event loop's thread,
// in the order the jobs were handed over, also for a job a done handed over.
TEST(ThreadFileWriter, TheCallerGoesOnWhileTheJobWritesAndIsToldOnTheEventLoop) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    profiletest::putFile(path, "old");
    Gate gate;
    std::vector<QByteArray> told;
    const std::thread::id eventLoop = std::this_thread::get_id();
    {
        platform::ThreadFileWriter writer;
        const auto tell = [&](const char* name) {
            return [&told, eventLoop, name](const platform::Replaced& result) {
                EXPECT_EQ(std::this_thread::get_id(), eventLoop);
                EXPECT_TRUE(result.written);
                told.push_back(name);
            };
        };
        writer.replace(GatedJob(path, gate, "first"), [&, tell](const platform::Replaced& result) {
            tell("first")(result);
            platform::Replacement third;
            third.path = path;
            third.whole = Writes("third");
            writer.replace(std::move(third), tell("third"));
        });
        platform::Replacement second;
        second.path = path;
        second.whole = Writes("second");
        writer.replace(std::move(second), tell("second"));
        ASSERT_TRUE(gate.waitReached()) << "the first job never began";
        EXPECT_EQ(bytesOf(path), "old");
        QCoreApplication::processEvents();
        EXPECT_TRUE(told.empty());

        gate.openNow();
        // Told through the event loop once written.
        ASSERT_TRUE(RunUntil([&] { return !told.empty(); })) << "the first job was never told";
        EXPECT_EQ(told.front(), "first");
        ASSERT_TRUE(RunUntil([&] { return told.size() == 3; })) << "a job was never told";
        EXPECT_EQ(told, (std::vector<QByteArray>{"first", "second", "third"}));
        EXPECT_EQ(bytesOf(path), "third");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log1.log"});
}

// A done that runs the event loop (a box it opens) while more jobs are written: each result
// still meets its own done, in order.
TEST(ThreadFileWriter, EachResultMeetsItsOwnDoneAlsoWhenADoneRunsTheEventLoop) {
    QTemporaryDir dir;
    Gate gate;
    std::vector<std::pair<int, qint64>> told;
    platform::ThreadFileWriter writer;
    const auto tell = [&told](int job) {
        return [&told, job](const platform::Replaced& result) {
            told.emplace_back(job, result.bytesHanded);
        };
    };
    platform::Replacement first;
    first.path = dir.filePath(QStringLiteral("1.log"));
    first.whole = Writes("1");
    writer.replace(std::move(first), [&](const platform::Replaced& result) {
        tell(1)(result);
        // As a box would: the event loop runs until a later job has been told.
        gate.openNow();
        EXPECT_TRUE(RunUntil([&] { return told.size() >= 2; })) << "the second job was never told";
    });
    platform::Replacement second;
    second.path = dir.filePath(QStringLiteral("2.log"));
    second.whole = Writes("22");
    writer.replace(std::move(second), tell(2));
    // The third waits until the first two are written and the first's done runs.
    writer.replace(GatedJob(dir.filePath(QStringLiteral("3.log")), gate, "333"), tell(3));
    ASSERT_TRUE(gate.waitReached()) << "the third job never began";
    ASSERT_TRUE(RunUntil([&] { return told.size() == 3; })) << "a job was never told";
    EXPECT_EQ(told, (std::vector<std::pair<int, qint64>>{{1, 1}, {2, 2}, {3, 3}}));
}

// The program's end: the writer going writes every job still handed over, the last one last.
TEST(ThreadFileWriter, GoingItWritesWhatIsStillHandedOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    Gate gate;
    bool told = false;
    {
        platform::ThreadFileWriter writer;
        writer.replace(GatedJob(path, gate, "first"),
                       [&told](const platform::Replaced&) { told = true; });
        platform::Replacement last;
        last.path = path;
        last.whole = Writes("last");
        writer.replace(std::move(last), {});
        EXPECT_TRUE(gate.waitReached()) << "the first job never began";
        gate.openNow();
    }
    EXPECT_EQ(bytesOf(path), "last");
    // Whoever handed the jobs over may be gone by then.
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

}  // namespace
