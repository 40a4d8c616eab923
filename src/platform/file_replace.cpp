#include "file_replace.h"

#include "posix_io.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

const QString kMarker = QStringLiteral(".rezuv-tmp.");
constexpr int kSuffixLength = 6;
constexpr qint64 kStaleSeconds = 60;

ReplaceStepHook g_stepHook = nullptr;

void stepDone(ReplaceStep step) {
    if (g_stepHook)
        g_stepHook(step);
}

QString randomSuffix() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return suffix;
}

// A fresh temporary beside target, made with the umask's permissions; -1 when none can be made.
int createTemporary(const QString& target, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(target + kMarker + randomSuffix());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

void SetReplaceStepHook(ReplaceStepHook hook) {
    g_stepHook = hook;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    return ReplaceFileInPieces(path, [&bytes](const PieceWriter& write) { return write(bytes); });
}

namespace {

// The steps every replacement takes: a temporary beside the target, filled by fill, synced, and
// renamed over the target.
bool replaceThrough(const QString& path, const std::function<bool(int fd)>& fill) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return false;
    stepDone(ReplaceStep::TemporaryMade);
    struct stat old {};
    const QByteArray targetName = QFile::encodeName(target);
    if (::stat(targetName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    bool written = fill(fd);
    if (written)
        stepDone(ReplaceStep::Written);
    written = written && ::fdatasync(fd) == 0;
    if (written)
        stepDone(ReplaceStep::Synced);
    const bool closed = ::close(fd) == 0;
    if (closed)
        stepDone(ReplaceStep::Closed);
    if (written && closed && ::rename(temporary.constData(), targetName.constData()) == 0) {
        stepDone(ReplaceStep::Renamed);
        return true;
    }
    ::unlink(temporary.constData());
    return false;
}

FileIdentity identityOf(const struct stat& info) {
    return FileIdentity{qint64(info.st_size),
                        qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                        quint64(info.st_ino), quint64(info.st_dev)};
}

// Copies the bytes [begin, end) of the file open at from to the end of the file open at to: in
// the kernel where it can, else through a buffer.
bool copyRange(int from, int to, qint64 begin, qint64 end) {
    loff_t in = begin;
    while (in < end) {
        const ssize_t copied = ::copy_file_range(from, &in, to, nullptr, size_t(end - in), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            break;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (in < end) {
        const ssize_t read =
            ::pread(from, buffer.data(), size_t(std::min<qint64>(buffer.size(), end - in)), in);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0 || !WriteAll(to, QByteArrayView(buffer.constData(), read)))
            return false;
        in += read;
    }
    return true;
}

}  // namespace

bool ReplaceFileInPieces(const QString& path,
                         const std::function<bool(const PieceWriter&)>& produce) {
    return replaceThrough(path, [&produce](int fd) {
        return produce([fd](QByteArrayView piece) { return WriteAll(fd, piece); });
    });
}

KeptReplace ReplaceFileKeeping(const QString& path, const FileIdentity& of, qint64 from, qint64 to,
                               const std::function<bool(const PieceWriter&)>& produce) {
    const int old = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (old < 0)
        return KeptReplace::NotTheSame;
    // Judged by the file opened, so that one put in its place meanwhile is never copied from.
    struct stat info {};
    const bool same = ::fstat(old, &info) == 0 && S_ISREG(info.st_mode) && identityOf(info) == of &&
                      0 <= from && from <= to && to <= info.st_size;
    KeptReplace result = KeptReplace::NotTheSame;
    if (same) {
        result = replaceThrough(
                     path,
                     [&](int fd) {
                         return copyRange(old, fd, from, to) &&
                                produce([fd](QByteArrayView piece) { return WriteAll(fd, piece); });
                     })
                     ? KeptReplace::Replaced
                     : KeptReplace::Failed;
    }
    ::close(old);
    return result;
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return identityOf(info);
}

QByteArray TemporaryTemplate(const QString& path) {
    return QFile::encodeName(path + kMarker) + QByteArray(kSuffixLength, 'X');
}

bool IsReplacementTemporary(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^.+\\.rezuv-tmp\\.[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

namespace {

// Only those older than a minute count as left behind: a copy of the program that runs at the
// same time may be writing the newer ones.
bool removedIfStale(const QFileInfo& file, const QDateTime& now) {
    return IsReplacementTemporary(file.fileName()) &&
           file.lastModified().secsTo(now) >= kStaleSeconds && QFile::remove(file.filePath());
}

}  // namespace

int RemoveStaleReplacements(const QString& root, const QDateTime& now) {
    int removed = 0;
    // No name filter: QDirIterator would apply it to the folders it descends into as well.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (removedIfStale(QFileInfo(it.next()), now))
            ++removed;
    }
    return removed;
}

int RemoveStaleReplacementsOf(const QString& path, const QDateTime& now) {
    const QFileInfo target(path);
    const QString prefix = target.fileName() + kMarker;
    int removed = 0;
    const QFileInfoList files =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (file.fileName().startsWith(prefix) && removedIfStale(file, now))
            ++removed;
    }
    return removed;
}

}  // namespace platform
