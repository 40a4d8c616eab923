#include "register_windows.h"

#include "admin/frm_dialog_kick_center.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_ingame.h"

#include "ui/forms.h"

namespace admin {

void RegisterWindows(ui::Forms& forms, AdminLink& link) {
    forms.registerForm(QLatin1String(frmDialogKickCenter::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new frmDialogKickCenter(services, registry, link);
                       });
    forms.registerForm(QLatin1String(frmDialogPunkbuster::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new frmDialogPunkbuster(services, registry, link);
                       });
    forms.registerForm(QLatin1String(frmIngame::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new frmIngame(services, registry, link);
                       });
}

}  // namespace admin
