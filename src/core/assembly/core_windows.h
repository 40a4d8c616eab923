#pragma once
// Puts the core's windows together: the main window with every part attached to it (connect,
// console, commands, join game, update and Help, the way back to the profile list), the
// start-up windows and the least About window.

namespace platform {
struct Services;
}
namespace ui {
class Forms;
}

namespace core {

class frmMain;

// A main window with all of its parts; the registry owns it once it is registered.
frmMain* CreateMainWindow(platform::Services& services, ui::Forms& forms);

// frmMain, frmProfiles, frmFirstTimeStart and frmInfo.
void RegisterCoreWindows(ui::Forms& forms);

}  // namespace core
