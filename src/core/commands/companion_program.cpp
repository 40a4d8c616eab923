#include "companion_program.h"

#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace core {

bool StartCompanionProgram(platform::Services& services, const QString& fileName,
                           const QStringList& args) {
    const QString path = services.folder.path(fileName);
    const QString shownPath = QDir::toNativeSeparators(path);
    QString problem;
    if (!QFileInfo(path).isFile()) {
        problem =
            QStringLiteral("The program \"%1\" was not found:\r\n%2").arg(fileName, shownPath);
    } else if (!services.process || !services.process->start(path, args, services.folder.root())) {
        problem = QStringLiteral("The program \"%1\" could not be started:\r\n%2")
                      .arg(fileName, shownPath);
    } else {
        return true;
    }
    services.dialogs->messageBox(problem, fileName, platform::MsgIcon::Exclamation,
                                 platform::MsgButtons::Ok);
    return false;
}

}  // namespace core
