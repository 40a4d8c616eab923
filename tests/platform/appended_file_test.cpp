// The chat log between its writer and its taker: every record taken once, whole, also while the
// writer keeps appending, taken whole or in shares of lines; a take that could not finish loses
// nothing; a writer held at a size appends no more until the file is taken.
#include "support/profile_test_files.h"

#include "platform/appended_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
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

constexpr int kWritten = 3000;

// What take gets, called until nothing more comes, of records a writer of its own appends
// meanwhile, as the client is a process of its own.
QByteArray takenWhileWritten(const QString& log, const std::function<QByteArray()>& take) {
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    std::thread writer([&] {
        for (int i = 0; i < kWritten; ++i) {
            if (!AppendLocked(log, records(i, i + 1)))
                failed = true;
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
