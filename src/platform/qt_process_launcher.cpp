#include "qt_process_launcher.h"

#include <QProcess>
#include <QStandardPaths>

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

}  // namespace platform
