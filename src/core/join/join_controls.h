#pragma once
// What Join game uses of the main window: the Join game menu and its folder items, the
// connection fields, panel 2's Tag (a private server's game password), the labels of the say
// line, the transport and the hiding to the tray. The assembly fills it from the main window.

#include <functional>

class QAction;
class QLabel;
class QLineEdit;

namespace ui {
class Form;
}

namespace base {
class RconTransport;
}

namespace core {

class MainStatusBar;

struct JoinControls {
    // The main window: its services, forms and GameTag (the Tag); the parts are its children.
    ui::Form& window;
    base::RconTransport& transport;

    QAction* mnuJoinGame;
    QAction* mnuJoinGameJoinServer;
    QAction* mnuJoinGameDirectorys;
    QAction* mnuJoinGameDirectorysCoD;
    QAction* mnuJoinGameDirectorysCoDUO;
    QAction* mnuJoinGameDirectorysCoD2;
    QAction* mnuJoinGameDirectorysCoD4;
    QAction* mnuJoinGameSep2;
    QAction* mnuJoinGameDirectorysSetDirectorys;

    QLineEdit* txtServerIP;
    QLineEdit* txtServerPORT;
    QLineEdit* txtServerRCON;
    QLabel* lblAppShortNamer;
    QLabel* lblAppVersionr;
    MainStatusBar* sb1;

    // The main window's "hide to the tray".
    std::function<void()> hideToTray;
};

}  // namespace core
