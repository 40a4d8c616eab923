/*
 * Registers the factories of the profile window and the welcome window. The profile window
 * receives a function that turns a form into profile controls, and the welcome window receives a
 * callback that shows the profile list and then loads it.
 */
#include "startup_forms.h"

#include "core/startup/frm_first_time_start.h"

#include "core/assembly/main_window_parts.h"
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "ui/forms.h"

namespace core {

namespace {

// A null pointer or a form that is not the main window fails the cast and gives nullopt.
std::optional<ProfileControls> profileControls(ui::Form* window) {
    auto* main = dynamic_cast<frmMain*>(window);
    if (!main)
        return std::nullopt;
    return ProfileControlsOfMain(*main);
}

// The first start's way on: the profile list, loaded as at every other start.
void showProfileList(ui::Forms& forms) {
    if (auto* profiles = dynamic_cast<frmProfiles*>(forms.show(QLatin1String(frmProfiles::kName))))
        profiles->LoadingProfiles();
}

}  // namespace

void registerStartupForms(ui::Forms& forms) {
    forms.registerForm(QLatin1String(frmProfiles::kName),
                       [](platform::Services& s, ui::Forms& f) -> ui::Form* {
                           return new frmProfiles(s, f, profileControls);
                       });
    forms.registerForm(QLatin1String(frmFirstTimeStart::kName),
                       [](platform::Services& s, ui::Forms& f) -> ui::Form* {
                           // The callback keeps a reference to the registry, which must therefore
                           // outlive the window.
                           return new frmFirstTimeStart(s, f, [&f] { showProfileList(f); });
                       });
}

}  // namespace core
