#pragma once
// Puts the core's windows together: the main window with every attachment (connect, console,
// commands, join game, update and Help, the way back to the profile list) and the start-up
// windows.

#include "core/services/neighbours.h"

#include <functional>

namespace platform {
struct Services;
}
namespace ui {
class Forms;
}

namespace core {

class frmMain;

// Runs on each main window made, after the core's own attachments: the program attaches there
// the parts of other subsystems that work on the main window's controls.
using MainWindowAttachment = std::function<void(frmMain&)>;

// A main window with all of its attachments; the registry owns it once it is registered.
frmMain* CreateMainWindow(platform::Services& services, ui::Forms& forms,
                          Neighbours neighbours = {}, const MainWindowAttachment& attach = {});

// frmMain (with the neighbouring subsystems' services), frmProfiles and frmFirstTimeStart.
void RegisterCoreWindows(ui::Forms& forms, Neighbours neighbours = {},
                         MainWindowAttachment attach = {});

}  // namespace core
