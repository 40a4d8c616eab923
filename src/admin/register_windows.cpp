#include "register_windows.h"

#include "admin/frm_dialog_exec_config.h"
#include "admin/frm_dialog_kick_center.h"
#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_dialog_war_center.h"
#include "admin/frm_ingame.h"

#include "base/helpers/list_file_saves.h"
#include "platform/services.h"
#include "ui/forms.h"

#include <memory>

namespace admin {

namespace {

template <typename Window>
void registerWindow(ui::Forms& forms, AdminLink& link) {
    forms.registerForm(QLatin1String(Window::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new Window(services, registry, link);
                       });
}

}  // namespace

void RegisterWindows(ui::Forms& forms, AdminLink& link) {
    // Bans.lst's saves live as long as the registry, made with the first Kick Center: one opened
    // again while the last one's list is still being written reads the list it handed over.
    auto banFile = std::make_shared<std::unique_ptr<base::ListFileSaves>>();
    forms.registerForm(QLatin1String(frmDialogKickCenter::kName),
                       [&link, banFile](platform::Services& services, ui::Forms& registry) {
                           if (!*banFile) {
                               *banFile = std::make_unique<base::ListFileSaves>(
                                   *services.files,
                                   services.folder.path(QStringLiteral("Bans.lst")));
                           }
                           return new frmDialogKickCenter(services, registry, link, **banFile);
                       });
    registerWindow<frmDialogPunkbuster>(forms, link);
    registerWindow<frmIngame>(forms, link);
    registerWindow<frmDialogMessagingCenter>(forms, link);
    registerWindow<frmDialogWarCenter>(forms, link);
    registerWindow<frmDialogExecConfig>(forms, link);
}

}  // namespace admin
