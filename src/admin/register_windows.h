#pragma once
// Makes the player-administration windows known to the window registry by name, for the main
// window's buttons and menus to show.

namespace ui {
class Forms;
}

namespace admin {

class AdminLink;

// link must outlive every window the registry loads.
void RegisterWindows(ui::Forms& forms, AdminLink& link);

}  // namespace admin
