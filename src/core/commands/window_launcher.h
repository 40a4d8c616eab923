#pragma once
// Opens the other subsystems' windows from the main window's option buttons and the Options,
// Console and Extra menus, through the Forms registry by name. A window no one has registered
// does not open.

#include "core/commands/game_windows.h"

#include "core/commands/command_controls.h"

#include <QObject>

namespace core {

class WindowLauncher : public QObject {
public:
    // A child of the main window, connected to its buttons and menu items.
    explicit WindowLauncher(const CommandControls& main);

    // The connected game's window; nothing while GameTag names no game.
    void cmdOptionsSettings_Click() { openForGame(GameWindow::Settings); }
    void cmdOptionsMaps_Click() { openForGame(GameWindow::Maps); }
    void cmdOptionsGametype_Click() { openForGame(GameWindow::Gametype); }

private:
    void open(const QString& window, bool modal);
    void openForGame(GameWindow window);

    const CommandControls m_main;
};

}  // namespace core
