#pragma once
// The services of the neighbouring subsystems that the main window uses, as the program wires
// them. This folder holds their interfaces only. An empty entry stands for a subsystem not built
// yet: the main window then uses the least implementation beside it (core/main/basic_*).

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
