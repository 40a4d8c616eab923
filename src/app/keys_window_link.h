#pragma once
// The global shortcut keys on the main window: hands them the main window's transport, switch,
// labels, panel 4 and the tray menu's state. The program serves them to the main window as its
// shortcut-key neighbour.

#include <functional>
#include <memory>

class QAction;
class QLabel;

namespace platform {
class GlobalKeys;
}
namespace ui {
class Form;
}
namespace base {
class RconTransport;
}

namespace core {
class MainStatusBar;
class ShortcutKeys;
class TrayMenu;
}  // namespace core

namespace app {

// What the shortcut keys use of the main window; the program fills it.
struct KeysWindowControls {
    // The main window: its services, forms and GameTag (the Tag).
    ui::Form& window;
    base::RconTransport& transport;
    core::TrayMenu& trayMenu;
    // Its Tag is the switch: "1" on.
    QAction* mnuExtraShortkeys;
    core::MainStatusBar* sb1;
    QLabel* lblAppShortNamer;
    QLabel* lblAppVersionr;
    QLabel* lblWebsiter;
    std::function<void()> EnableShortcutKeys;
    std::function<void()> DisableShortcutKeys;
    std::function<void()> hideOrMinimise;
    std::function<void(bool restoreMinimised)> showFromTray;
};

// The main window's global shortcut keys on the program's keys.
std::unique_ptr<core::ShortcutKeys> MakeShortcutKeys(const KeysWindowControls& main,
                                                     platform::GlobalKeys& keys);

}  // namespace app
