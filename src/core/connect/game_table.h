#pragma once
// The four games the connect sequence tells apart by the server's gamename, with what each one
// switches in the main window and the tray menu.

#include "core/services/tray_menu.h"

#include <QStringView>

#include <span>

class QAction;

namespace core {

class frmMain;

struct GameRow {
    const char* gamename;  // the server's gamename, compared exactly
    const char* tag;       // GameTag
    const char* label;     // lblGame's text
    int picture;           // in imgMain and menuPics
    const char* captionEnding;
    QAction* frmMain::*optionsMenu;  // the game's Options submenu
    TrayMenu::Item trayItem;         // the game's tray submenu
    bool fastRestart;                // cmdFastRestartMap and the tray's Fast Restart
    bool warCenter;                  // mnuOptionsWarCenter and the tray's War Center
};

std::span<const GameRow> GameTable();

// The row whose gamename is exactly that text (letter case and blanks count); null for any other.
const GameRow* FindGame(QStringView gamename);

}  // namespace core
