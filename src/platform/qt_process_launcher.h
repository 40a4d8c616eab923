#pragma once
// The real ProcessLauncher on QProcess::startDetached. The companion programs are Windows
// programs: a ".exe" goes through wine when wine is on the PATH.

#include "process.h"

namespace platform {

// What is executed for a start: the program itself, or wine with the program as its first
// argument.
struct LaunchCommand {
    QString program;
    QStringList args;

    bool operator==(const LaunchCommand&) const = default;
};

// wine is the path of wine, empty when it is not on the PATH.
LaunchCommand LaunchCommandFor(const QString& program, const QStringList& args,
                               const QString& wine);

class QtProcessLauncher : public ProcessLauncher {
public:
    bool start(const QString& program, const QStringList& args, const QString& workingDir) override;
    void open(const QString& program, const QStringList& args,
              std::function<void()> failed) override;
    void run(const QString& program, const QStringList& args, int timeoutMs,
             std::function<void(const RunResult&)> done) override;
};

}  // namespace platform
