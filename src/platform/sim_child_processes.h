#pragma once
// The test double of ChildProcesses: records every start and end, gives each child an id of its
// own, and lets a test stand in for the program started (a simulated client on the simulated
// network) or make a child end by itself.

#include "child_processes.h"

#include <functional>

namespace platform {

class SimChildProcesses : public ChildProcesses {
public:
    struct Start {
        QString program;
        QStringList args;
        QString workingDir;
        qint64 pid = 0;  // 0 when the start failed
    };

    // Called at each start that succeeds, with its record; the child runs until it is ended.
    using OnStart = std::function<void(const Start&)>;
    // Called when a child ends, whether terminated or by itself.
    using OnEnd = std::function<void(qint64 pid)>;

    void setOnStart(OnStart onStart) { m_onStart = std::move(onStart); }
    void setOnEnd(OnEnd onEnd) { m_onEnd = std::move(onEnd); }
    // Whether starts succeed (a program that is there).
    bool startsSucceed = true;

    qint64 start(const QString& program, const QStringList& args,
                 const QString& workingDir) override;
    std::vector<Child> running() const override { return m_running; }
    bool terminate(qint64 pid) override;
    // The child ends by itself; false when no running child has that id.
    bool exit(qint64 pid);

    const std::vector<Start>& starts() const { return m_starts; }
    const std::vector<qint64>& terminated() const { return m_terminated; }

private:
    bool end(qint64 pid);

    std::vector<Start> m_starts;
    std::vector<Child> m_running;
    std::vector<qint64> m_terminated;
    qint64 m_nextPid = 4100;
    OnStart m_onStart;
    OnEnd m_onEnd;
};

}  // namespace platform
