#pragma once
// Makes the settings windows known to the window registry by name, for the main window's
// buttons and menus to show.

namespace ui {
class Forms;
}

namespace settings {

class ServerLink;

// link must outlive every window the registry loads.
void RegisterWindows(ui::Forms& forms, ServerLink& link);

}  // namespace settings
