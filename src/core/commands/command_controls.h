#pragma once
// What the server commands, the window launcher and the shortcut-key switch use of the main
// window: its map, query and option buttons, the menu items that open windows, the shortcut
// keys' items and panel, and the transport. The assembly fills it from the main window.

#include "ui/control_face.h"

#include <functional>

class QAction;
class QPushButton;

namespace ui {
class Form;
}

namespace base {
class ConsoleBuffer;
class RconTransport;
}  // namespace base

namespace core {

class MainStatusBar;
class ShortcutKeys;

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_COMMAND_CONTROLS(X)            \
    X(QPushButton, cmdRestartMap)            \
    X(QPushButton, cmdFastRestartMap)        \
    X(QPushButton, cmdMapRotate)             \
    X(QPushButton, cmdServerInfo)            \
    X(QPushButton, cmdStatus)                \
    X(QPushButton, cmdSystemInfo)            \
    X(QPushButton, cmdOptionsGeneral)        \
    X(QPushButton, cmdOptionsPB)             \
    X(QPushButton, cmdOptionsMC)             \
    X(QPushButton, cmdOptionsKickcenter)     \
    X(QPushButton, cmdOptionsSettings)       \
    X(QPushButton, cmdOptionsMaps)           \
    X(QPushButton, cmdOptionsGametype)       \
    X(QAction, mnuOptionsGeneral)            \
    X(QAction, mnuOptionsCoDSettings)        \
    X(QAction, mnuOptionsCoDMaps)            \
    X(QAction, mnuOptionsCoDGametype)        \
    X(QAction, mnuOptionsCoDUOSettings)      \
    X(QAction, mnuOptionsCoDUOMaps)          \
    X(QAction, mnuOptionsCoDUOGametype)      \
    X(QAction, mnuOptionsCoD2Settings)       \
    X(QAction, mnuOptionsCoD2Maps)           \
    X(QAction, mnuOptionsCoD2Gametype)       \
    X(QAction, mnuOptionsCoD4Settings)       \
    X(QAction, mnuOptionsCoD4Maps)           \
    X(QAction, mnuOptionsCoD4Gametype)       \
    X(QAction, mnuOptionsPunkbuster)         \
    X(QAction, mnuOptionsKickCenter)         \
    X(QAction, mnuOptionsMessagingCenter)    \
    X(QAction, mnuOptionsWarCenter)          \
    X(QAction, mnuOptionsExecConfig)         \
    X(QAction, mnuConsoleSearch)             \
    X(QAction, mnuExtraLogger)               \
    X(QAction, mnuExtraShortkeysPreferences) \
    X(QAction, mnuExtraPreferences)          \
    X(QAction, mnuExtraServerStatus)         \
    X(QAction, mnuExtraShortkeys)            \
    X(QAction, mnuExtraShortkeysEnable)      \
    X(QAction, mnuExtraShortkeysDisable)     \
    X(MainStatusBar, sb1)

struct CommandControls {
    // The main window: its services, forms and GameTag (the Tag); the parts are its children.
    ui::Form& window;
    base::RconTransport& transport;
    base::ConsoleBuffer& ReplyBuffer;

    REZUV_FACE_CONTROLS(CommandControls, REZUV_COMMAND_CONTROLS)

    // The global shortcut keys, asked at each switch: null when the program takes none.
    std::function<ShortcutKeys*()> shortcutKeys;
};
#undef REZUV_COMMAND_CONTROLS

}  // namespace core
