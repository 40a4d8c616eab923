#pragma once
// Starts one of the companion programs that come in the program folder ("Server Status.exe",
// "Updater.exe") and returns at once. One that is missing, or will not start, gets a box naming
// it; the program goes on.

#include <QString>
#include <QStringList>

namespace platform {
struct Services;
}

namespace core {

// Whether the companion program is there, before anything is asked of the admin: false after a
// box saying it was not found.
bool CompanionProgramPresent(platform::Services& services, const QString& fileName);

// fileName is relative to the program folder, which is also the program's working folder.
// False when it did not start.
bool StartCompanionProgram(platform::Services& services, const QString& fileName,
                           const QStringList& args = {});

}  // namespace core
