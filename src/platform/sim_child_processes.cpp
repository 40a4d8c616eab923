/*
 * Children are only list entries with no real process behind them; terminate and exit both go
 * through end, and terminate also records the id.
 */
#include "sim_child_processes.h"

#include <QFileInfo>

namespace platform {

qint64 SimChildProcesses::start(const QString& program, const QStringList& args,
                                const QString& workingDir) {
    const qint64 pid = startsSucceed ? m_nextPid++ : 0;
    m_starts.push_back({program, args, workingDir, pid});
    if (pid == 0)
        return 0;
    m_running.push_back({QFileInfo(program).fileName(), pid});
    // Passes a copy, since a start made inside the callback can grow m_starts and move its
    // records.
    if (m_onStart)
        m_onStart(Start(m_starts.back()));
    return pid;
}

bool SimChildProcesses::terminate(qint64 pid) {
    if (!end(pid))
        return false;
    m_terminated.push_back(pid);
    return true;
}

bool SimChildProcesses::exit(qint64 pid) {
    return end(pid);
}

bool SimChildProcesses::end(qint64 pid) {
    for (auto it = m_running.begin(); it != m_running.end(); ++it) {
        if (it->pid == pid) {
            // Erased before the callback, so running() no longer lists the child there.
            m_running.erase(it);
            if (m_onEnd)
                m_onEnd(pid);
            return true;
        }
    }
    return false;
}

}  // namespace platform
