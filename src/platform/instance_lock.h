#pragma once
// The InstanceLock as a lock file: every copy holds a shared lock on it while it runs; a copy
// that starts finds the others by trying for the whole lock first.

#include "instance.h"

#include <QString>

namespace platform {

class FileInstanceLock : public InstanceLock {
public:
    explicit FileInstanceLock(QString lockFile);
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    // $XDG_RUNTIME_DIR/rez-uvelvane.lock; without a runtime folder, one in a folder of the
    // user's own under /tmp. Empty when no such folder can be had.
    static QString defaultPath();

    QString path() const { return m_path; }
    bool alreadyRunning() override;
    // The lock stays held until the object goes.
    bool held() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_answer = false;
};

}  // namespace platform
