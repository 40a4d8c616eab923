/*
 * Runs other programs in three ways: detached, watched for failure only, or watched to the end
 * with output collected and a time limit. Only the detached way goes through LaunchCommandFor,
 * which may put wine in front; the other two execute the program as given. Both watched ways hold
 * the callback in shared storage, because two signal handlers can reach it and it must run at most
 * once.
 */
#include "qt_process_launcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

namespace platform {

LaunchCommand LaunchCommandFor(const QString& program, const QStringList& args,
                               const QString& wine) {
    if (wine.isEmpty() || !program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return {program, args};
    // With wine at /usr/bin/wine, Tool.EXE with argument -a becomes /usr/bin/wine with Tool.EXE
    // and -a.
    return {wine, QStringList{program} + args};
}

bool QtProcessLauncher::start(const QString& program, const QStringList& args,
                              const QString& workingDir) {
    const LaunchCommand command =
        LaunchCommandFor(program, args, QStandardPaths::findExecutable(QStringLiteral("wine")));
    return QProcess::startDetached(command.program, command.args, workingDir);
}

void QtProcessLauncher::open(const QString& program, const QStringList& args,
                             std::function<void()> failed) {
    // No parent: a process object that goes with the application is ended with it, and what this
    // runs (a browser) outlives the program. It deletes itself when the program it runs ends.
    auto* process = new QProcess();
    // Nobody reads this output, and QProcess would otherwise keep it in memory for as long as the
    // program runs.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto fail = std::make_shared<std::function<void()>>(std::move(failed));
    const auto once = [fail] {
        // The shared function is emptied before it is called, so a second failure finds nothing to
        // run; an empty failed is skipped too.
        if (*fail)
            std::exchange(*fail, nullptr)();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, once](int exitCode, QProcess::ExitStatus status) {
                         if (exitCode != 0 || status != QProcess::NormalExit)
                             once();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, once](QProcess::ProcessError error) {
                         // A crash is followed by finished, which reports and deletes there. After
                         // a failed start finished never comes, so both fall to this handler.
                         if (error != QProcess::FailedToStart)
                             return;
                         once();
                         process->deleteLater();
                     });
    process->start(program, args);
}

void QtProcessLauncher::run(const QString& program, const QStringList& args, int timeoutMs,
                            std::function<void(const RunResult&)> done) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::MergedChannels);
    auto finish = std::make_shared<std::function<void(const RunResult&)>>(std::move(done));
    auto timedOut = std::make_shared<bool>(false);
    // Either end (finished or failed to start) reports once and lets the process go.
    auto report = [process, finish](const RunResult& result) {
        if (!*finish)
            return;
        // Taken out before the call, so nothing the callback sets off can report a second time.
        // Deletion is deferred because this runs inside the process's own signal.
        const auto callback = std::exchange(*finish, nullptr);
        process->deleteLater();
        callback(result);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, report, timedOut](int exitCode, QProcess::ExitStatus) {
                         report({true, *timedOut, exitCode, process->readAll()});
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [report](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             report({});
                     });
    // The process is the timer's context, so the timer lapses once the process is deleted. The
    // kill reports nothing itself: finished follows, carrying the flag and the output so far.
    QTimer::singleShot(timeoutMs, process, [process, timedOut] {
        *timedOut = true;
        process->kill();
    });
    process->start(program, args);
}

}  // namespace platform
