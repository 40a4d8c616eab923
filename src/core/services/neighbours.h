#pragma once
// The services of the neighbouring subsystems that the main window uses, as the program wires
// them. This folder holds their interfaces only. The tray menu is required. Any other empty entry
// stands for a subsystem not built yet or a service the program runs without: the main window
// then uses the least implementation beside it (core/main/basic_*) or does without.

#include <functional>
#include <memory>

namespace core {

class ChatMonitor;
class OwnProcesses;
class PingMeter;
class ShortcutKeys;
class TrayMenu;
class frmMain;

struct Neighbours {
    // Required: the desktop's frmTray in the program, a test double in the core's tests.
    std::function<std::unique_ptr<TrayMenu>(frmMain&)> trayMenu;
    std::function<std::unique_ptr<ChatMonitor>(frmMain&)> chatMonitor;
    std::function<std::unique_ptr<PingMeter>(frmMain&)> pingMeter;
    // None: no global shortcut keys.
    std::function<std::unique_ptr<ShortcutKeys>(frmMain&)> shortcutKeys;
    // Not owned; it must outlive the main window. None: the children the platform keeps on
    // record (Services::children), or none at all where it keeps none.
    OwnProcesses* ownProcesses = nullptr;
};

}  // namespace core
