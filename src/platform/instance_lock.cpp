#include "instance_lock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

// Open-file-description locks: held per open file (not per process, so two locks in one
// process meet as two copies would), dropped by the kernel when the process ends however it
// ends, and converted atomically from whole to shared.
bool setLock(int fd, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// A folder under /tmp is only trusted when it is our own, not a link, and closed to others.
bool ownPrivateFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

FileInstanceLock::FileInstanceLock(QString lockFile) : m_path(std::move(lockFile)) {}

FileInstanceLock::~FileInstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FileInstanceLock::defaultPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime + QStringLiteral("/rez-uvelvane.lock");
    const QString folder =
        QDir::tempPath() +
        QStringLiteral("/rez-uvelvane-%1").arg(static_cast<qulonglong>(::getuid()));
    if (!ownPrivateFolder(QFile::encodeName(folder)))
        return QString();
    return folder + QStringLiteral("/rez-uvelvane.lock");
}

bool FileInstanceLock::alreadyRunning() {
    if (m_fd >= 0)
        return m_answer;
    if (m_path.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    // Close-on-exec: a program started from here (a game client) must not keep the lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;

    bool other = false;
    if (!setLock(fd, F_WRLCK, false)) {
        if (errno != EAGAIN && errno != EACCES) {
            ::close(fd);
            return false;
        }
        other = true;
    }
    // Our share for the rest of our life. The wait is only ever for a copy that is starting at
    // this moment and holds the whole lock for as long as its own test takes.
    if (!setLock(fd, F_RDLCK, true)) {
        ::close(fd);
        return other;
    }
    m_fd = fd;
    m_answer = other;
    return other;
}

}  // namespace platform
