#pragma once
// Starting outside programs (the companion programs, the games' clients): always with an
// argument list, never through a shell, detached so they outlive this program.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts program with args in workingDir and returns at once; false when it could not be
    // started.
    virtual bool start(const QString& program, const QStringList& args,
                       const QString& workingDir) = 0;

    // Starts program with args and tells, later, only of a failure: failed runs once when it
    // could not be started or ended with a non-zero exit code. One that keeps running is left to
    // run and never ended (a browser that xdg-open runs). The default starts it as start() does.
    virtual void open(const QString& program, const QStringList& args,
                      std::function<void()> failed);

    struct RunResult {
        bool started = false;
        bool timedOut = false;
        int exitCode = -1;
        // Standard output and error together.
        QByteArray output;
    };

    // Runs program with args to its end, without waiting for it: done runs once, later, on the
    // UI thread. A run still going after timeoutMs is ended and reported as timed out. The
    // default starts nothing and reports that.
    virtual void run(const QString& program, const QStringList& args, int timeoutMs,
                     std::function<void(const RunResult&)> done);
};

}  // namespace platform
