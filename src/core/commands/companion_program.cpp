/*
 * Checks that a program exists in the program folder and starts it there, with a message box for
 * each way this can fail. StartCompanionProgram runs the presence check itself, so a caller needs
 * CompanionProgramPresent only to find out earlier.
 */
#include "companion_program.h"

#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

void tell(platform::Services& services, const QString& fileName, const QString& problem) {
    services.dialogs->messageBox(problem, fileName, platform::MsgIcon::Exclamation,
                                 platform::MsgButtons::Ok);
}

}  // namespace

bool CompanionProgramPresent(platform::Services& services, const QString& fileName) {
    const QString path = services.folder.path(fileName);
    // Only a file counts, so a folder of the same name is reported as not found.
    if (QFileInfo(path).isFile())
        return true;
    tell(services, fileName,
         QStringLiteral("The program \"%1\" was not found:\r\n%2")
             .arg(fileName, QDir::toNativeSeparators(path)));
    return false;
}

bool StartCompanionProgram(platform::Services& services, const QString& fileName,
                           const QStringList& args) {
    // The check has already shown its box, so a missing program gets one message and not two.
    if (!CompanionProgramPresent(services, fileName))
        return false;
    const QString path = services.folder.path(fileName);
    // A null process service is treated like a failed start and leads to the same box.
    if (services.process && services.process->start(path, args, services.folder.root()))
        return true;
    tell(services, fileName,
         QStringLiteral("The program \"%1\" could not be started:\r\n%2")
             .arg(fileName, QDir::toNativeSeparators(path)));
    return false;
}

}  // namespace core
