#pragma once
// What the server commands, the window launcher and the shortcut-key switch use of the main
// window: its map, query and option buttons, the menu items that open windows, the shortcut
// keys' items and panel, and the transport. The assembly fills it from the main window.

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

struct CommandControls {
    // The main window: its services, forms and GameTag (the Tag); the parts are its children.
    ui::Form& window;
    base::RconTransport& transport;
    base::ConsoleBuffer& ReplyBuffer;

    QPushButton* cmdRestartMap;
    QPushButton* cmdFastRestartMap;
    QPushButton* cmdMapRotate;
    QPushButton* cmdServerInfo;
    QPushButton* cmdStatus;
    QPushButton* cmdSystemInfo;

    QPushButton* cmdOptionsGeneral;
    QPushButton* cmdOptionsPB;
    QPushButton* cmdOptionsMC;
    QPushButton* cmdOptionsKickcenter;
    QPushButton* cmdOptionsSettings;
    QPushButton* cmdOptionsMaps;
    QPushButton* cmdOptionsGametype;

    QAction* mnuOptionsGeneral;
    QAction* mnuOptionsCoDSettings;
    QAction* mnuOptionsCoDMaps;
    QAction* mnuOptionsCoDGametype;
    QAction* mnuOptionsCoDUOSettings;
    QAction* mnuOptionsCoDUOMaps;
    QAction* mnuOptionsCoDUOGametype;
    QAction* mnuOptionsCoD2Settings;
    QAction* mnuOptionsCoD2Maps;
    QAction* mnuOptionsCoD2Gametype;
    QAction* mnuOptionsCoD4Settings;
    QAction* mnuOptionsCoD4Maps;
    QAction* mnuOptionsCoD4Gametype;
    QAction* mnuOptionsPunkbuster;
    QAction* mnuOptionsKickCenter;
    QAction* mnuOptionsMessagingCenter;
    QAction* mnuOptionsWarCenter;
    QAction* mnuOptionsExecConfig;
    QAction* mnuConsoleSearch;
    QAction* mnuExtraLogger;
    QAction* mnuExtraShortkeysPreferences;
    QAction* mnuExtraPreferences;
    QAction* mnuExtraServerStatus;

    QAction* mnuExtraShortkeys;
    QAction* mnuExtraShortkeysEnable;
    QAction* mnuExtraShortkeysDisable;
    MainStatusBar* sb1;
    // The global shortcut keys, asked at each switch: null when the program takes none.
    std::function<ShortcutKeys*()> shortcutKeys;
};

}  // namespace core
