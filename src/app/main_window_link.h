#pragma once
// Hands the settings, maps and gametype windows the main window's transport, GameTag and the
// loaded profile's settings file, without those windows knowing the main window's class.

#include "settings/model/server_link.h"

namespace ui {
class Forms;
}
namespace core {
class frmMain;
}

namespace app {

class MainWindowLink : public settings::ServerLink {
public:
    explicit MainWindowLink(ui::Forms& forms) : m_forms(forms) {}

    base::RconTransport& transport() override;
    QString gameTag() const override;
    QString profilePreferences() const override;

    // The windows of the other subsystems open from the main window, so it is loaded whenever
    // they ask.
    core::frmMain& main() const;

private:
    ui::Forms& m_forms;
};

}  // namespace app
