#pragma once
// The main window's faces for the neighbours the program serves it and for the administration's
// communication panel: each filled by name from the main window's controls, with what is not a
// control handed over here.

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
