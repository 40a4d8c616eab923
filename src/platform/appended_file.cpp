#include "appended_file.h"

#include "posix_io.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace platform {

namespace {

AppendSeams g_seams;

// A take's rename of the file to the name it is read under.
int renameTaken(const QByteArray& name, const QByteArray& taken) {
    if (g_seams.takerRenames)
        g_seams.takerRenames();
    return ::rename(name.constData(), taken.constData());
}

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

void SetAppendSeams(AppendSeams seams) {
    g_seams = seams;
}

bool AppendLocked(const QString& path, const QByteArray& bytes, QFileDevice::Permissions created) {
    return AppendLockedBelow(path, bytes, -1, created) == AppendResult::Appended;
}

AppendResult AppendLockedBelow(const QString& path, const QByteArray& bytes, qint64 limit,
                               QFileDevice::Permissions created) {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < kAppendOpenAttempts; ++attempt) {
        const int fd =
            ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, modeOf(created));
        if (fd < 0)
            return AppendResult::Failed;
        if (g_seams.writerOpened)
            g_seams.writerOpened(attempt);
        if (!lock(fd)) {
            ::close(fd);
            return AppendResult::Failed;
        }
        if (!stillNamed(fd, name)) {
            ::close(fd);
            continue;
        }
        struct stat st {};
        if (limit >= 0 && (::fstat(fd, &st) != 0 || st.st_size >= limit)) {
            ::close(fd);
            return AppendResult::Full;
        }
        const bool written = WriteAll(fd, bytes);
        ::close(fd);
        return written ? AppendResult::Appended : AppendResult::Failed;
    }
    return AppendResult::Failed;
}

namespace {

// Where the whole lines of a file of size bytes end: just after its last CR or LF, 0 when it has
// none; nothing when it cannot be read.
std::optional<off_t> wholeLinesEnd(int fd, off_t size) {
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - off_t(sizeof buffer));
        const auto want = std::size_t(end - start);
        const ssize_t n = ::pread(fd, buffer, want, start);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != ssize_t(want))
            return std::nullopt;
        for (std::size_t i = want; i > 0; --i) {
            if (buffer[i - 1] == '\n' || buffer[i - 1] == '\r')
                return start + off_t(i);
        }
        end = start;
    }
    return 0;
}

}  // namespace

bool AppendWholeLine(const QString& path, const QByteArray& line) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Two copies of the program appending at once each see the other's line whole.
    struct stat st {};
    if (!lock(fd) || ::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    // Under the lock no append is under way: what follows the last line end is what a kill left
    // of one, never a line. Ended, it would read back as an entry no one typed.
    const std::optional<off_t> whole = wholeLinesEnd(fd, st.st_size);
    if (!whole || (*whole < st.st_size && ::ftruncate(fd, *whole) != 0)) {
        ::close(fd);
        return false;
    }
    const bool written = WriteAll(fd, line);
    ::close(fd);
    return written;
}

TakenFile TakeAppended(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray taken = QFile::encodeName(takenPath(path));
    struct stat left {};
    if (::stat(taken.constData(), &left) != 0 && renameTaken(name, taken) != 0)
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

AppendedLines::AppendedLines(QString path)
    : m_path(std::move(path)), m_taken(QFile::encodeName(takenPath(m_path))) {}

AppendedLines::~AppendedLines() {
    release();
}

void AppendedLines::release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_offset = 0;
    m_skipping = false;
}

AppendedLines::Taken AppendedLines::take() {
    // A taken file that is there and not under way was never read by this taker: one it read
    // through is removed at once, and the owner removes what a run before this one left.
    struct stat left {};
    if (::stat(m_taken.constData(), &left) != 0 &&
        renameTaken(QFile::encodeName(m_path), m_taken) != 0)
        return errno == ENOENT ? Taken::Nothing : Taken::Unreadable;
    const int fd = ::open(m_taken.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Taken::Unreadable;
    // Once a writer that opened the file before the rename has finished its record, no writer
    // touches it again (each looks whether the name still leads to what it opened): the lock is
    // held only that long, so the writer is never kept waiting while the lines are handed out.
    if (!lock(fd)) {
        ::close(fd);
        return Taken::Unreadable;
    }
    ::flock(fd, LOCK_UN);
    m_fd = fd;
    m_offset = 0;
    m_skipping = false;
    return Taken::Taken;
}

void AppendedLines::finish() {
    release();
    ::unlink(m_taken.constData());
}

AppendedLines::Share AppendedLines::next(int maxLines, qsizetype maxBytes) {
    Share share;
    QByteArray buffer;
    while (share.lines < maxLines && share.bytes.size() < maxBytes) {
        if (m_fd < 0) {
            const Taken taken = take();
            if (taken != Taken::Taken) {
                share.unreadable = taken == Taken::Unreadable;
                return share;
            }
        }
        const qsizetype room = maxBytes - share.bytes.size();
        buffer.resize(room);
        ssize_t got = -1;
        do {
            got = ::pread(m_fd, buffer.data(), size_t(room), m_offset);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            // Read again next time, from the same place.
            share.unreadable = true;
            return share;
        }
        const QByteArrayView read(buffer.constData(), got);
        // A file ends with a whole record; a line its end cuts is its last.
        const bool atEnd = got < room;
        qsizetype used = 0;
        while (share.lines < maxLines && used < read.size()) {
            qsizetype end = read.indexOf('\n', used);
            if (end < 0 && !atEnd)
                break;
            if (end < 0)
                end = read.size() - 1;
            if (!m_skipping) {
                share.bytes += read.sliced(used, end + 1 - used);
                ++share.lines;
            }
            m_skipping = false;
            used = end + 1;
        }
        if (used == 0 && got > 0 && share.bytes.isEmpty() && share.lines < maxLines) {
            // One line longer than a whole share: passed over up to its line end.
            m_skipping = true;
            used = read.size();
        }
        m_offset += used;
        if (atEnd && used == read.size()) {
            finish();
            // What was written since waits for the next share, unless this one is empty.
            if (!share.bytes.isEmpty())
                return share;
            continue;
        }
        if (used < read.size())
            return share;
    }
    return share;
}

}  // namespace platform
