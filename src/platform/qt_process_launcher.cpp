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
    return {wine, QStringList{program} + args};
}

bool QtProcessLauncher::start(const QString& program, const QStringList& args,
                              const QString& workingDir) {
    const LaunchCommand command =
        LaunchCommandFor(program, args, QStandardPaths::findExecutable(QStringLiteral("wine")));
    return QProcess::startDetached(command.program, command.args, workingDir);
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
    QTimer::singleShot(timeoutMs, process, [process, timedOut] {
        *timedOut = true;
        process->kill();
    });
    process->start(program, args);
}

}  // namespace platform
