#include "register_windows.h"

#include "settings/frm_dialog_general.h"
#include "settings/model/tables.h"

#include "ui/forms.h"

namespace settings {

namespace {

// The general window has handlers of its own; every game window is its table on the engine.
ui::Form* makeWindow(const WindowTable& table, platform::Services& services, ui::Forms& forms,
                     ServerLink& link) {
    if (&table == &GeneralWindowTable())
        return new frmDialogGeneral(services, forms, link);
    return new SettingsWindow(table, services, forms, link);
}

}  // namespace

void RegisterWindows(ui::Forms& forms, ServerLink& link) {
    for (const WindowTable* table : WindowTables()) {
        forms.registerForm(QLatin1String(table->name),
                           [table, &link](platform::Services& services, ui::Forms& registry) {
                               return makeWindow(*table, services, registry, link);
                           });
    }
}

}  // namespace settings
