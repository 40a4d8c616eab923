/*
 * Hands the registry one factory per window, each stored under the window's kName, the same name
 * the windows pass to unload. No window is built here: a factory makes its window with new when it
 * is called. The links are captured by reference, so they must stay alive as long as the factories
 * can be called, not just during the registration.
 */
#include "desktop_windows.h"

#include "desktop/about/frm_exit.h"
#include "desktop/about/frm_info.h"
#include "desktop/keys/frm_shortkeys.h"
#include "desktop/log/frm_log.h"
#include "desktop/log/frm_log_viewer.h"
#include "desktop/log/frm_search_console.h"
#include "desktop/preferences/frm_preferences.h"

#include "ui/forms.h"

#include <memory>

namespace desktop {

void RegisterDesktopWindows(ui::Forms& forms, DesktopLink& link, ConsoleLink& console) {
    RegisterPreferencesWindow(forms, link);
    forms.registerForm(QLatin1String(frmShortkeys::kName),
                       [](platform::Services& services, ui::Forms& registry) -> ui::Form* {
                           return new frmShortkeys(services, registry);
                       });
    RegisterLogWindows(forms, console);
    forms.registerForm(QLatin1String(frmInfo::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new frmInfo(services, registry, link);
                       });
    forms.registerForm(QLatin1String(frmExit::kName),
                       [&link](platform::Services& services, ui::Forms& registry) {
                           return new frmExit(services, registry, link);
                       });
}

void RegisterLogWindows(ui::Forms& forms, ConsoleLink& console) {
    forms.registerForm(QLatin1String(frmLog::kName),
                       [&console](platform::Services& services, ui::Forms& registry) {
                           return new frmLog(services, registry, console);
                       });
    forms.registerForm(QLatin1String(frmLogViewer::kName),
                       [](platform::Services& services, ui::Forms& registry) {
                           return new frmLogViewer(services, registry);
                       });
    // The search goes on where it stopped, also after the window was closed and opened again.
    auto position = std::make_shared<qint64>(0);
    // The factory holds the position through a shared pointer, so every window it makes, and every
    // copy of the factory, works from the same number. It starts at 0 once per call of
    // RegisterLogWindows; registering again would begin with a new one.
    forms.registerForm(QLatin1String(frmSearchConsole::kName),
                       [&console, position](platform::Services& services, ui::Forms& registry) {
                           return new frmSearchConsole(services, registry, console, *position);
                       });
}

}  // namespace desktop
