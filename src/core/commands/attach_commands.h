#pragma once
// The main window's server commands and window launching: the map, query and option buttons,
// the Options, Console > Search and Extra menu items, attached to a constructed main window.

namespace core {

struct CommandControls;

// The parts live as children of the window and go with it. Attach once per window.
void AttachCommands(const CommandControls& main);

}  // namespace core
