#pragma once
// Hands the settings, maps and gametype windows the main window's transport, GameTag and the
// loaded profile's settings file, without those windows knowing the main window's class.

#include "core/main/frm_main.h"
#include "settings/model/server_link.h"
#include "ui/forms.h"

namespace app {

class MainWindowLink : public settings::ServerLink {
public:
    explicit MainWindowLink(ui::Forms& forms) : m_forms(forms) {}

    core::RconTransport& transport() override { return main().transport(); }
    QString gameTag() const override { return main().GameTag(); }
    QString profilePreferences() const override {
        const QString profile = main().CurrentProfile();
        if (profile.isEmpty())
            return QString();
        return main().services().folder.profilePreferences(profile);
    }

    // The windows of the other subsystems open from the main window, so it is loaded whenever
    // they ask.
    core::frmMain& main() const {
        return *static_cast<core::frmMain*>(m_forms.load(QLatin1String(core::frmMain::kName)));
    }

private:
    ui::Forms& m_forms;
};

}  // namespace app
