#include "desktop_windows.h"

#include "desktop/preferences/frm_preferences.h"

namespace desktop {

void RegisterDesktopWindows(ui::Forms& forms, DesktopLink& link) {
    RegisterPreferencesWindow(forms, link);
}

}  // namespace desktop
