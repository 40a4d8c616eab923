#pragma once
// The global shortcut keys on the main window: hands them the main window's transport, switch,
// labels, panel 4 and the tray menu's state, and serves the main window as its shortcut-key
// neighbour.

#include "core/services/neighbours.h"

namespace app {

// The neighbour entry that gives the main window its global shortcut keys; none when the
// program's services take no global keys.
std::function<std::unique_ptr<core::ShortcutKeys>(core::frmMain&)> ShortcutKeysNeighbour();

}  // namespace app
