#include "register_windows.h"

#include "admin/frm_dialog_exec_config.h"
#include "admin/frm_dialog_kick_center.h"
#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_dialog_war_center.h"
#include "admin/frm_ingame.h"

#include "ui/forms.h"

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
    registerWindow<frmDialogKickCenter>(forms, link);
    registerWindow<frmDialogPunkbuster>(forms, link);
    registerWindow<frmIngame>(forms, link);
    registerWindow<frmDialogMessagingCenter>(forms, link);
    registerWindow<frmDialogWarCenter>(forms, link);
    registerWindow<frmDialogExecConfig>(forms, link);
}

}  // namespace admin
