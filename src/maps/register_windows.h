#pragma once
// Makes the maps and gametype windows known to the window registry by their names, which the
// main window's buttons and the Options and tray menus show.

namespace ui {
class Forms;
}

namespace base {
class ServerLink;
}

namespace maps {

// link must outlive every window the registry loads.
void RegisterWindows(ui::Forms& forms, base::ServerLink& link);

}  // namespace maps
