#pragma once
// What Join game uses of the main window: the Join game menu and its folder items, the
// connection fields, panel 2's Tag (a private server's game password), the labels of the say
// line, the transport and the hiding to the tray. The assembly fills it from the main window.

#include "ui/control_face.h"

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

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_JOIN_CONTROLS(X)                     \
    X(QAction, mnuJoinGame)                        \
    X(QAction, mnuJoinGameJoinServer)              \
    X(QAction, mnuJoinGameDirectorys)              \
    X(QAction, mnuJoinGameDirectorysCoD)           \
    X(QAction, mnuJoinGameDirectorysCoDUO)         \
    X(QAction, mnuJoinGameDirectorysCoD2)          \
    X(QAction, mnuJoinGameDirectorysCoD4)          \
    X(QAction, mnuJoinGameSep2)                    \
    X(QAction, mnuJoinGameDirectorysSetDirectorys) \
    X(QLineEdit, txtServerIP)                      \
    X(QLineEdit, txtServerPORT)                    \
    X(QLineEdit, txtServerRCON)                    \
    X(QLabel, lblAppShortNamer)                    \
    X(QLabel, lblAppVersionr)                      \
    X(MainStatusBar, sb1)

struct JoinControls {
    // The main window: its services, forms and GameTag (the Tag); the parts are its children.
    ui::Form& window;
    base::RconTransport& transport;

    REZUV_FACE_CONTROLS(JoinControls, REZUV_JOIN_CONTROLS)

    // The main window's "hide to the tray".
    std::function<void()> hideToTray;
};
#undef REZUV_JOIN_CONTROLS

}  // namespace core
