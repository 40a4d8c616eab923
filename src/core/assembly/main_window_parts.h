#pragma once
// The main window's faces, the controls handed to each of its attachments (each filled from the
// window's members of their names, with what is not a control handed over here), and the
// attachments made on a main window: the one place, with CreateMainWindow, where the attachments
// meet the window's class. The core's tests attach the parts they test through these.

#include "core/commands/command_controls.h"
#include "core/connect/connect_controls.h"
#include "core/console/console_controls.h"
#include "core/console/console_hooks.h"
#include "core/join/join_controls.h"
#include "core/profiles/profile_controls.h"
#include "core/update/help_menu.h"
#include "core/update/update_controls.h"

namespace core {

class ConnectSequence;
class frmMain;

ConnectControls ConnectControlsOf(frmMain& main);
ConsoleControls ConsoleControlsOf(frmMain& main);
CommandControls CommandControlsOf(frmMain& main);
JoinControls JoinControlsOf(frmMain& main);
UpdateControls UpdateControlsOf(frmMain& main);
// The fields and the panel a profile is loaded into, for the profile window.
ProfileControls ProfileControlsOfMain(frmMain& main);

// Each attaches its part once per window; the parts live as children of the window.
ConnectSequence& AttachConnect(frmMain& main);
void AttachConsole(frmMain& main, ConsoleHooks hooks);
void AttachCommands(frmMain& main);
void AttachJoinGame(frmMain& main);
void AttachUpdateAndHelp(frmMain& main, HelpMenu::WebPageOpener openWebPage = {});

// The console timers, as the connect sequence, Disconnect and the preferences arm and stop them.
void ArmConsoleTimers(frmMain& main);
void StopConsoleTimers(frmMain& main);
// The shortcut keys' switch, as its menu items and the global keys work it.
void EnableShortcutKeys(frmMain& main);
void DisableShortcutKeys(frmMain& main);

}  // namespace core
