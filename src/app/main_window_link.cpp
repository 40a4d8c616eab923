/*
 * Looks the main window up by name in the form registry at each call and keeps no pointer to it.
 */
#include "main_window_link.h"

#include "core/main/frm_main.h"
#include "platform/services.h"
#include "ui/forms.h"

namespace app {

base::RconTransport& MainWindowLink::transport() {
    return main().transport();
}

QString MainWindowLink::gameTag() const {
    return main().GameTag();
}

QString MainWindowLink::profilePreferences() const {
    const QString profile = main().CurrentProfile();
    // With no profile loaded the answer is an empty string, not a path made from an empty name.
    if (profile.isEmpty())
        return QString();
    return main().services().folder.profilePreferences(profile);
}

core::frmMain& MainWindowLink::main() const {
    // The cast is unchecked: the form registered under kName must be a core::frmMain.
    return *static_cast<core::frmMain*>(m_forms.load(QLatin1String(core::frmMain::kName)));
}

}  // namespace app
