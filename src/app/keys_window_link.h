#pragma once
// The global shortcut keys on the main window: hands them the main window's transport, switch,
// labels, panel 4 and the tray menu's state. The program serves them to the main window as its
// shortcut-key neighbour.

#include "ui/control_face.h"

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

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_KEYS_WINDOW_CONTROLS(X)    \
    /* Its Tag is the switch: "1" on. */ \
    X(QAction, mnuExtraShortkeys)        \
    X(core::MainStatusBar, sb1)          \
    X(QLabel, lblAppShortNamer)          \
    X(QLabel, lblAppVersionr)            \
    X(QLabel, lblWebsiter)

// What the shortcut keys use of the main window; the program fills it.
struct KeysWindowControls {
    // The main window: its services, forms and GameTag (the Tag).
    ui::Form& window;
    base::RconTransport& transport;
    core::TrayMenu& trayMenu;
    REZUV_FACE_CONTROLS(KeysWindowControls, REZUV_KEYS_WINDOW_CONTROLS)
    std::function<void()> EnableShortcutKeys;
    std::function<void()> DisableShortcutKeys;
    std::function<void()> hideOrMinimise;
    std::function<void(bool restoreMinimised)> showFromTray;
};
#undef REZUV_KEYS_WINDOW_CONTROLS

// The main window's global shortcut keys on the program's keys.
std::unique_ptr<core::ShortcutKeys> MakeShortcutKeys(const KeysWindowControls& main,
                                                     platform::GlobalKeys& keys);

}  // namespace app
