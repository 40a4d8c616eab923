#include "startup_forms.h"

#include "core/startup/frm_first_time_start.h"

#include "core/profiles/frm_profiles.h"
#include "ui/forms.h"

namespace core {

void registerStartupForms(ui::Forms& forms) {
    forms.registerForm(
        QLatin1String(frmProfiles::kName),
        [](platform::Services& s, ui::Forms& f) -> ui::Form* { return new frmProfiles(s, f); });
    forms.registerForm(QLatin1String(frmFirstTimeStart::kName),
                       [](platform::Services& s, ui::Forms& f) -> ui::Form* {
                           return new frmFirstTimeStart(s, f);
                       });
}

}  // namespace core
