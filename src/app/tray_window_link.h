#pragma once
// The tray menu on the main window: hands the desktop's frmTray the main window's transport,
// labels and visibility, and serves the main window as its tray-menu neighbour (the icon, the
// menu's Tag and hide/show item, the items the connect sequence enables).

#include "core/services/neighbours.h"

namespace app {

std::function<std::unique_ptr<core::TrayMenu>(core::frmMain&)> TrayMenuNeighbour();

}  // namespace app
