#pragma once
// Starting outside programs (the companion programs, the games' clients): always with an
// argument list, never through a shell, detached so they outlive this program.

#include <QString>
#include <QStringList>

namespace platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts program with args in workingDir and returns at once; false when it could not be
    // started.
    virtual bool start(const QString& program, const QStringList& args,
                       const QString& workingDir) = 0;
};

}  // namespace platform
