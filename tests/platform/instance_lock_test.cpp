// The instance lock across real processes: the second copy sees the first, a copy allowed to
// run side by side keeps the lock alive for the next one, and the lock goes with its process.
#include "instance_lock_holder.h"

#include "platform/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileInstanceLock;

class InstanceLockTest : public ::testing::Test {
protected:
    QString lockFile() const { return m_temp.filePath(QStringLiteral("rez-uvelvane.lock")); }
    QTemporaryDir m_temp;
};

TEST_F(InstanceLockTest, SecondProcessSeesTheFirstUntilItEnds) {
    testlock::Holder first(lockFile());
    ASSERT_EQ(first.answer(), "first");
    {
        FileInstanceLock second(lockFile());
        EXPECT_TRUE(second.alreadyRunning());
        // Asking again gives the same answer and does not take a second share.
        EXPECT_TRUE(second.alreadyRunning());
    }
    first.stop();
    FileInstanceLock later(lockFile());
    EXPECT_FALSE(later.alreadyRunning());
    EXPECT_TRUE(later.held());
}

TEST_F(InstanceLockTest, CopyRunningSideBySideKeepsTheLockForTheNext) {
    testlock::Holder first(lockFile());
    ASSERT_EQ(first.answer(), "first");
    testlock::Holder second(lockFile());
    EXPECT_EQ(second.answer(), "other");
    // The first copy ends while the second goes on: a third still finds a copy running.
    first.stop();
    testlock::Holder third(lockFile());
    EXPECT_EQ(third.answer(), "other");
    second.stop();
    third.stop();
    testlock::Holder alone(lockFile());
    EXPECT_EQ(alone.answer(), "first");
}

TEST_F(InstanceLockTest, TwoLocksInOneProcessMeetLikeTwoCopies) {
    FileInstanceLock first(lockFile());
    FileInstanceLock second(lockFile());
    EXPECT_FALSE(first.alreadyRunning());
    EXPECT_TRUE(second.alreadyRunning());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(lockFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(InstanceLockTest, LockThatCannotBeHadCountsAsNoOtherCopy) {
    FileInstanceLock missingFolder(m_temp.filePath(QStringLiteral("no/such/folder.lock")));
    EXPECT_FALSE(missingFolder.alreadyRunning());
    EXPECT_FALSE(missingFolder.held());
    FileInstanceLock noPath{QString()};
    EXPECT_FALSE(noPath.alreadyRunning());
}

TEST(InstanceLockPath, UsesTheRuntimeFolderElseAPrivateOneInTemp) {
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(FileInstanceLock::defaultPath(),
              runtime.filePath(QStringLiteral("rez-uvelvane.lock")));

    QTemporaryDir tmp;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString path = FileInstanceLock::defaultPath();
    const QString folder = tmp.filePath(QStringLiteral("rez-uvelvane-%1").arg(::getuid()));
    EXPECT_EQ(path, folder + QStringLiteral("/rez-uvelvane.lock"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A folder of that name that is open to others is not trusted.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_EQ(FileInstanceLock::defaultPath(), QString());

    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (hadTmp)
        qputenv("TMPDIR", oldTmp);
    else
        qunsetenv("TMPDIR");
}

}  // namespace
