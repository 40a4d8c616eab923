// The chat log between its writer and its taker: every record taken once, whole, also while the
// writer keeps appending, taken whole or in shares of lines; a writer overtaken by takes opens
// again up to its bound; a take that could not finish loses nothing; a writer held at a size
// appends no more until the file is taken.
#include "support/profile_test_files.h"

#include "platform/appended_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using platform::AppendLocked;
using platform::TakeAppended;
using platform::TakenFile;
using profiletest::bytesOf;

TEST(AppendedFile, TakeGetsWhatWasAppendedAndTheNextAppendStartsAFreshFile) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    EXPECT_EQ(TakeAppended(log).state, TakenFile::State::Missing);

    ASSERT_TRUE(AppendLocked(log, "->one\r\n"));
    ASSERT_TRUE(AppendLocked(log, "->two\r\n"));
    EXPECT_EQ(QFile::permissions(log) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0)
        << "made for its owner alone";
    TakenFile taken = TakeAppended(log);
    EXPECT_EQ(taken.state, TakenFile::State::Taken);
    EXPECT_EQ(taken.bytes, "->one\r\n->two\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

    ASSERT_TRUE(AppendLocked(log, "->three\r\n"));
    EXPECT_EQ(TakeAppended(log).bytes, "->three\r\n");

    // An empty log is taken (and removed) like any other.
    profiletest::putFile(log, "");
    taken = TakeAppended(log);
    EXPECT_EQ(taken.state, TakenFile::State::Taken);
    EXPECT_TRUE(taken.bytes.isEmpty());
    EXPECT_FALSE(QFile::exists(log));

    // No folder to write in.
    EXPECT_FALSE(AppendLocked(dir.filePath(QStringLiteral("gone/pbucon.log")), "->x\r\n"));
}

TEST(AppendedFile, WhatAnUnfinishedTakeLeftComesFirstAndTheLogWaitsItsTurn) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    profiletest::putFile(log + QStringLiteral(".taken"), "->left\r\n");
    ASSERT_TRUE(AppendLocked(log, "->new\r\n"));

    EXPECT_EQ(TakeAppended(log).bytes, "->left\r\n");
    EXPECT_EQ(bytesOf(log), "->new\r\n");
    EXPECT_EQ(TakeAppended(log).bytes, "->new\r\n");
    EXPECT_EQ(TakeAppended(log).state, TakenFile::State::Missing);
}

QByteArray records(int from, int to) {
    QByteArray bytes;
    for (int i = from; i < to; ++i)
        bytes += QByteArray("->") + QByteArray::number(i) + "\r\n";
    return bytes;
}

// A writer overtaken by takes: the file the writer opened is taken between its open and its lock
// in the first attempts asked, as a taker that wins the race back to back would.
struct Overtaken {
    static inline QString log;
    static inline int overtakes = 0;
    static inline int attempts = 0;
    static inline QByteArray taken;

    explicit Overtaken(const QString& path, int times) {
        log = path;
        overtakes = times;
        attempts = 0;
        taken.clear();
        platform::SetAppendSeams({.writerOpened = [](int attempt) {
            EXPECT_EQ(attempt, attempts);
            ++attempts;
            if (attempt < overtakes)
                taken += TakeAppended(log).bytes;
        }});
    }
    ~Overtaken() { platform::SetAppendSeams({}); }
};

// Each take between a writer's open and its lock makes it open again, in the file the name
// leads to then: the record goes whole into the next file, none is lost, up to the last attempt;
// a writer overtaken at every attempt gives up at the bound, and leaves no file behind.
TEST(AppendedFile, AWriterOvertakenByTakesOpensAgainUpToItsBound) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    const int bound = platform::kAppendOpenAttempts;
    for (const int times : {1, 8, bound - 1}) {
        SCOPED_TRACE(times);
        ASSERT_TRUE(AppendLocked(log, "->before\r\n"));
        {
            const Overtaken overtaken(log, times);
            EXPECT_EQ(platform::AppendLockedBelow(log, "->record\r\n", 1000),
                      platform::AppendResult::Appended);
            EXPECT_EQ(Overtaken::attempts, times + 1);
            // The first take got what was there before; those after it, the empty files the
            // writer opened and lost.
            EXPECT_EQ(Overtaken::taken, "->before\r\n");
        }
        EXPECT_EQ(TakeAppended(log).bytes, "->record\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    {
        const Overtaken overtaken(log, bound);
        EXPECT_FALSE(AppendLocked(log, "->lost\r\n"));
        EXPECT_EQ(Overtaken::attempts, bound);
        EXPECT_TRUE(Overtaken::taken.isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

constexpr int kWritten = 3000;

// Holds the taker at its rename while an append has been overtaken kOvertakesLet times, until that
// append is through: a taker quicker than the writer, on a loaded machine, then never takes it to
// its bound, whatever the odds of the race. What the test asks of the race is that every record
// is taken once.
struct TakerGate {
    static constexpr int kOvertakesLet = 3;
    static inline std::mutex mutex;
    static inline std::condition_variable through;
    static inline bool held = false;
    static inline int mostAttempts = 0;
    static inline bool timedOut = false;

    TakerGate() {
        held = false;
        mostAttempts = 0;
        timedOut = false;
        platform::SetAppendSeams({.writerOpened = &opened, .takerRenames = &pass});
    }
    ~TakerGate() { platform::SetAppendSeams({}); }

    // On the writer's thread.
    static void opened(int attempt) {
        const std::lock_guard lock(mutex);
        mostAttempts = std::max(mostAttempts, attempt + 1);
        if (attempt >= kOvertakesLet)
            held = true;
    }
    static void appended() {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        through.notify_all();
    }
    // On the taker's: a writer never stays overtaken, so a taker held this long is a fault.
    static void pass() {
        std::unique_lock lock(mutex);
        if (!through.wait_for(lock, std::chrono::seconds(30), [] { return !held; }))
            timedOut = true;
    }
};

// What take gets, called until nothing more comes, of records a writer of its own appends
// meanwhile, as the client is a process of its own.
QByteArray takenWhileWritten(const QString& log, const std::function<QByteArray()>& take) {
    const TakerGate gate;
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    std::thread writer([&] {
        for (int i = 0; i < kWritten; ++i) {
            if (!AppendLocked(log, records(i, i + 1)))
                failed = true;
            TakerGate::appended();
        }
        done = true;
    });
    QByteArray all;
    while (!done)
        all += take();
    writer.join();
    for (QByteArray more = take(); !more.isEmpty(); more = take())
        all += more;
    EXPECT_FALSE(failed);
    EXPECT_FALSE(TakerGate::timedOut);
    // Overtaken at most once more after the gate closed: the take that had passed it.
    EXPECT_LE(TakerGate::mostAttempts, TakerGate::kOvertakesLet + 2);
    return all;
}

TEST(AppendedFile, RecordsAppendedDuringTakesAreEachTakenOnce) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    EXPECT_EQ(takenWhileWritten(log, [&] { return TakeAppended(log).bytes; }),
              records(0, kWritten));
}

TEST(AppendedLines, SharesOfWholeLinesUpToTheirBoundsTheRestInTheNext) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    platform::AppendedLines lines(log);
    EXPECT_TRUE(lines.next(10, 1000).bytes.isEmpty());
    EXPECT_FALSE(lines.pending());

    ASSERT_TRUE(AppendLocked(log, records(0, 10)));
    platform::AppendedLines::Share share = lines.next(4, 1000);
    EXPECT_EQ(share.bytes, records(0, 4));
    EXPECT_EQ(share.lines, 4);
    EXPECT_TRUE(lines.pending());
    // Appended now, it goes to a fresh log, taken once this one is read through.
    ASSERT_TRUE(AppendLocked(log, records(10, 12)));
    EXPECT_EQ(bytesOf(log), records(10, 12));
    // A share of bytes ends at the last whole line that fits: "->4\r\n" and "->5\r\n" are 10.
    share = lines.next(100, 12);
    EXPECT_EQ(share.bytes, records(4, 6));
    EXPECT_EQ(lines.next(100, 1000).bytes, records(6, 10));
    EXPECT_FALSE(lines.pending());
    EXPECT_FALSE(QFile::exists(log + QStringLiteral(".taken")));
    EXPECT_EQ(lines.next(100, 1000).bytes, records(10, 12));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(AppendedLines, ALineLongerThanAShareIsPassedOverWholeAndTheLastNeedsNoLineEnd) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    // The tail of an overlong line would read as a record of its own if it were cut.
    const QByteArray longLine = "->" + QByteArray(50, 'x') + "->Victim\xFAnoob\r\n";
    ASSERT_TRUE(AppendLocked(log, "->a\r\n" + longLine + "->b\r\n->c"));
    platform::AppendedLines lines(log);
    EXPECT_EQ(lines.next(10, 20).bytes, "->a\r\n");
    EXPECT_EQ(lines.next(10, 20).bytes, "->b\r\n->c");
    EXPECT_FALSE(lines.pending());
}

TEST(AppendedLines, RecordsAppendedWhileSharesAreTakenAreEachTakenOnce) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    platform::AppendedLines lines(log);
    EXPECT_EQ(takenWhileWritten(log, [&] { return lines.next(7, 64).bytes; }),
              records(0, kWritten));
}

TEST(AppendedLines, AReleasedFileStaysForItsOwnerAndANewTakerReadsItFromItsStart) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    ASSERT_TRUE(AppendLocked(log, records(0, 3)));
    {
        platform::AppendedLines lines(log);
        EXPECT_EQ(lines.next(1, 100).bytes, records(0, 1));
        lines.release();
        EXPECT_FALSE(lines.pending());
    }
    EXPECT_EQ(bytesOf(log + QStringLiteral(".taken")), records(0, 3));
    platform::RemoveAppended(log);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(AppendedFile, AWriterHeldAtASizeAppendsNoMoreUntilTheFileIsTaken) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    using platform::AppendLockedBelow;
    using platform::AppendResult;
    EXPECT_EQ(AppendLockedBelow(log, "->0123456789\r\n", 20), AppendResult::Appended);
    // Below the size when it begins, a record goes in whole.
    EXPECT_EQ(AppendLockedBelow(log, "->0123456789\r\n", 20), AppendResult::Appended);
    EXPECT_EQ(AppendLockedBelow(log, "->x\r\n", 20), AppendResult::Full);
    EXPECT_EQ(bytesOf(log).size(), 28);
    EXPECT_EQ(TakeAppended(log).bytes.size(), 28);
    EXPECT_EQ(AppendLockedBelow(log, "->x\r\n", 20), AppendResult::Appended);
    EXPECT_EQ(AppendLockedBelow(dir.filePath(QStringLiteral("gone/pbucon.log")), "->x\r\n", 20),
              AppendResult::Failed);
}

}  // namespace
