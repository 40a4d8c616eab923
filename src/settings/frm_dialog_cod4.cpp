/*
 * Hands the Call of Duty 4 table to SettingsWindow with the constructor's arguments.
 */
#include "frm_dialog_cod4.h"

#include "settings/tables.h"

namespace settings {

frmDialogCoD4::frmDialogCoD4(platform::Services& services, ui::Forms& forms, ServerLink& link)
    : SettingsWindow(CoD4WindowTable(), services, forms, link) {}

}  // namespace settings
