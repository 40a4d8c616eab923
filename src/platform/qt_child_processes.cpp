#include "qt_child_processes.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <sys/prctl.h>
#include <csignal>

namespace platform {

namespace {

// How long a start may take to exec the program, and an ended child to go after SIGTERM
// before it is killed.
constexpr int kStartMs = 5000;
constexpr int kEndMs = 2000;

}  // namespace

QtChildProcesses::QtChildProcesses() = default;

QtChildProcesses::~QtChildProcesses() {
    // Those still ending after a terminate too.
    for (QProcess* process : m_owner.findChildren<QProcess*>()) {
        process->disconnect();
        process->kill();
        process->waitForFinished(kEndMs);
    }
}

qint64 QtChildProcesses::start(const QString& program, const QStringList& args,
                               const QString& workingDir) {
    auto* process = new QProcess(&m_owner);
    process->setProgram(program);
    process->setArguments(args);
    process->setWorkingDirectory(workingDir);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The child gets SIGTERM when this program dies, however it dies.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start();
    if (!process->waitForStarted(kStartMs)) {
        delete process;
        return 0;
    }
    const qint64 pid = process->processId();
    m_children.push_back({QFileInfo(program).fileName(), process});
    QObject::connect(process, &QProcess::finished, &m_owner, [this, process] {
        for (auto it = m_children.begin(); it != m_children.end(); ++it) {
            if (it->process == process) {
                m_children.erase(it);
                break;
            }
        }
        process->deleteLater();
    });
    return pid;
}

std::vector<ChildProcesses::Child> QtChildProcesses::running() const {
    std::vector<Child> children;
    for (const Kept& child : m_children)
        children.push_back({child.name, child.process->processId()});
    return children;
}

bool QtChildProcesses::terminate(qint64 pid) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        QProcess* process = it->process;
        if (process->processId() != pid)
            continue;
        // Off the record at once: it is ending, and nothing may end it a second time.
        m_children.erase(it);
        QTimer::singleShot(kEndMs, process, [process] { process->kill(); });
        process->terminate();
        return true;
    }
    return false;
}

}  // namespace platform
