#pragma once
// Makes the desktop services' windows known to the window registry by name, for the main
// window's menus and the tray menu to show; registered once for the program and the road tests.
// The tray menu's own window frmTray is not among them: it lives with the main window.

namespace ui {
class Forms;
}

namespace desktop {

class ConsoleLink;
class DesktopLink;

// The links must outlive every window the registry loads.
void RegisterDesktopWindows(ui::Forms& forms, DesktopLink& link, ConsoleLink& console);

// frmLog, frmLogViewer and frmSearchConsole alone.
void RegisterLogWindows(ui::Forms& forms, ConsoleLink& console);

}  // namespace desktop
