/*
 * Default behaviour for launchers that implement only start().
 */
#include "process.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

void ProcessLauncher::open(const QString& program, const QStringList& args,
                           std::function<void()> failed) {
    // Even an immediate failure is reported from the event loop, so failed never runs inside
    // open().
    if (!start(program, args, QString()))
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(failed));
}

void ProcessLauncher::run(const QString&, const QStringList&, int,
                          std::function<void(const RunResult&)> done) {
    // An empty result reads as not started.
    QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)] { done({}); });
}

}  // namespace platform
