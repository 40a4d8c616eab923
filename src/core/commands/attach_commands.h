#pragma once
// The main window's server commands and window launching: the map, query and option buttons,
// the Options, Console > Search and Extra menu items, attached to a constructed main window.

namespace core {

class frmMain;

// The parts live as children of the window and go with it. Attach once per window.
void AttachCommands(frmMain& main);

}  // namespace core
