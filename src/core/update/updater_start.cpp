#include "updater_start.h"

#include "catalogue/prefs.h"
#include "core/commands/companion_program.h"
#include "core/core_texts.h"
#include "core/main/close_box.h"
#include "core/services/tray_menu.h"
#include "core/update/update_controls.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "ui/form.h"

#include <QLabel>

namespace core {

bool StartUpdater(const UpdateControls& main) {
    platform::Services& services = main.window.services();
    // Asked to agree to the program's end only when there is an updater to run.
    if (!CompanionProgramPresent(services, QStringLiteral("Updater.exe")))
        return false;
    const platform::MsgAnswer answer = services.dialogs->messageBox(
        lang::Tr(services.folder, core::texts::frmMain::UpdateMessage), main.lblAppNamer->text(),
        platform::MsgIcon::None, platform::MsgButtons::OkCancel);
    if (answer != platform::MsgAnswer::Ok)
        return false;
    if (!StartCompanionProgram(services, QStringLiteral("Updater.exe")))
        return false;
    main.trayMenu.RemoveFromTray();
    // The main window's unload ends the program as its close box does when it is set to end
    // it, with the second for the UCON client.
    const CloseBoxAction action = CloseBoxActionFor(
        catalogue::ReadGlobal(services.folder, catalogue::keys::MainCloseButtonFunction));
    main.Shutdown(action == CloseBoxAction::EndProgram);
    return true;
}

}  // namespace core
