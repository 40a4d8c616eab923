#pragma once
// The main window's faces for the neighbours the program serves it and for the administration's
// communication panel: each filled from the main window's members of its controls' names, with what
// is not a control handed over here.

#include "admin/communication_panel.h"
#include "app/chat_window_link.h"
#include "app/keys_window_link.h"
#include "app/tray_window_link.h"

namespace core {
class frmMain;
}

namespace app {

admin::CommunicationControls CommunicationControlsOf(core::frmMain& main);
TrayWindowControls TrayWindowControlsOf(core::frmMain& main);
KeysWindowControls KeysWindowControlsOf(core::frmMain& main);
ChatWindowControls ChatWindowControlsOf(core::frmMain& main);

}  // namespace app
