#include "appended_file.h"

#include "posix_io.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// A writer opens again at most this often: each time means a take renamed the file between its
// open and its lock, which two takes in a row can hardly do.
constexpr int kOpenAttempts = 8;

mode_t modeOf(QFileDevice::Permissions permissions) {
    mode_t mode = 0;
    if (permissions & QFileDevice::ReadOwner)
        mode |= S_IRUSR;
    if (permissions & QFileDevice::WriteOwner)
        mode |= S_IWUSR;
    if (permissions & QFileDevice::ReadGroup)
        mode |= S_IRGRP;
    if (permissions & QFileDevice::WriteGroup)
        mode |= S_IWGRP;
    if (permissions & QFileDevice::ReadOther)
        mode |= S_IROTH;
    if (permissions & QFileDevice::WriteOther)
        mode |= S_IWOTH;
    return mode;
}

bool lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// The descriptor still names what path names now.
bool stillNamed(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0)
        return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool readAll(int fd, QByteArray* bytes) {
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes->append(buffer, got);
    }
}

QString takenPath(const QString& path) {
    return path + QStringLiteral(".taken");
}

}  // namespace

bool AppendLocked(const QString& path, const QByteArray& bytes, QFileDevice::Permissions created) {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const int fd =
            ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, modeOf(created));
        if (fd < 0)
            return false;
        if (!lock(fd)) {
            ::close(fd);
            return false;
        }
        if (!stillNamed(fd, name)) {
            ::close(fd);
            continue;
        }
        const bool written = WriteAll(fd, bytes);
        ::close(fd);
        return written;
    }
    return false;
}

TakenFile TakeAppended(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray taken = QFile::encodeName(takenPath(path));
    struct stat left {};
    if (::stat(taken.constData(), &left) != 0 && ::rename(name.constData(), taken.constData()) != 0)
        return {errno == ENOENT ? TakenFile::State::Missing : TakenFile::State::Unreadable, {}};
    const int fd = ::open(taken.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {TakenFile::State::Unreadable, {}};
    TakenFile result{TakenFile::State::Taken, {}};
    // The lock waits for a writer that opened the file before the rename to finish its record.
    if (!lock(fd) || !readAll(fd, &result.bytes)) {
        ::close(fd);
        return {TakenFile::State::Unreadable, {}};
    }
    ::close(fd);
    // A file that cannot be removed is taken again next time, as the caller's failure to delete
    // would have it.
    ::unlink(taken.constData());
    return result;
}

void RemoveAppended(const QString& path) {
    QFile::remove(path);
    QFile::remove(takenPath(path));
}

}  // namespace platform
