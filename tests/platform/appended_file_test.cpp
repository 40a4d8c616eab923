// The chat log between its writer and its taker: every record taken once, whole, also while the
// writer keeps appending; a take that could not finish loses nothing.
#include "support/profile_test_files.h"

#include "platform/appended_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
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

TEST(AppendedFile, RecordsAppendedDuringTakesAreEachTakenOnce) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    constexpr int kRecords = 3000;
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    // A writer of its own, as the client is a process of its own.
    std::thread writer([&] {
        for (int i = 0; i < kRecords; ++i) {
            if (!AppendLocked(log, QByteArray("->") + QByteArray::number(i) + "\r\n"))
                failed = true;
        }
        done = true;
    });
    QByteArray all;
    while (!done)
        all += TakeAppended(log).bytes;
    writer.join();
    all += TakeAppended(log).bytes;

    ASSERT_FALSE(failed);
    QByteArray expected;
    for (int i = 0; i < kRecords; ++i)
        expected += QByteArray("->") + QByteArray::number(i) + "\r\n";
    EXPECT_EQ(all, expected);
}

}  // namespace
