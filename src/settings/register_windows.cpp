#include "register_windows.h"

#include "settings/frm_dialog_cod4.h"
#include "settings/frm_dialog_general.h"

#include "ui/forms.h"

namespace settings {

namespace {

template <typename Window>
void registerWindow(ui::Forms& forms, const QString& name, ServerLink& link) {
    forms.registerForm(name, [&link](platform::Services& services, ui::Forms& registry) {
        return new Window(services, registry, link);
    });
}

}  // namespace

void RegisterWindows(ui::Forms& forms, ServerLink& link) {
    registerWindow<frmDialogGeneral>(forms, QStringLiteral("frmDialogGeneral"), link);
    registerWindow<frmDialogCoD4>(forms, QStringLiteral("frmDialogCoD4"), link);
}

}  // namespace settings
