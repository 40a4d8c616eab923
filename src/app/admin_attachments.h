#pragma once
// The parts of the player administration that work on the main window's own controls: the
// communication panel. The program attaches them to every main window it makes, handing them
// the controls they use.

#include "admin/communication_panel.h"
#include "ui/form.h"

namespace app {

inline void AttachAdministration(const admin::CommunicationControls& panel, admin::AdminLink& link,
                                 ui::Form& main) {
    // A child of the main window: it goes with it.
    new admin::CommunicationPanel(panel, link, main.services(), &main);
}

}  // namespace app
