#pragma once
// The real ChildProcesses on QProcess. A child ends with this object (and with the program,
// also when the program dies without cleaning up), so none outlives the copy that started it.

#include "child_processes.h"

#include <QObject>

class QProcess;

namespace platform {

class QtChildProcesses : public ChildProcesses {
public:
    QtChildProcesses();
    // Ends every child still running and waits for it.
    ~QtChildProcesses() override;
    QtChildProcesses(const QtChildProcesses&) = delete;
    QtChildProcesses& operator=(const QtChildProcesses&) = delete;

    qint64 start(const QString& program, const QStringList& args,
                 const QString& workingDir) override;
    std::vector<Child> running() const override;
    bool terminate(qint64 pid) override;

private:
    struct Kept {
        QString name;
        QProcess* process;
    };

    // Parent of the processes, so they go with this object.
    QObject m_owner;
    std::vector<Kept> m_children;
};

}  // namespace platform
