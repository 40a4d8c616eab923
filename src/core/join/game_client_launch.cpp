/*
 * Checks that the client's file exists, tries to start it, and turns either failure into one
 * message box. The check's result is kept, because it later chooses between the "missing" and the
 * "failed" text.
 */
#include "game_client_launch.h"

#include "core/core_texts.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace core {

bool GameClientLaunch(platform::Services& services, const QString& folder, const QString& program,
                      const QStringList& args) {
    const QString path = folder + program;
    // Checked here, since a client started through wine "starts" even when the file is missing.
    const bool found = QFileInfo(path).isFile();
    // Without a process service a file that exists is reported as failed, not as missing.
    if (found && services.process && services.process->start(path, args, folder))
        return true;
    const lang::LangTexts texts(services.folder);
    const QString problem = lang::Tr(texts, found ? core::texts::JoinMessages::kClientFailed
                                                  : core::texts::JoinMessages::kClientMissing);
    // Both values go into one arg call, so a "%1" or "%2" within the program name or path is not
    // replaced in turn.
    services.dialogs->messageBox(problem.arg(program, QDir::toNativeSeparators(path)),
                                 lang::Tr(texts, core::texts::JoinMessages::kTitle),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    return false;
}

}  // namespace core
