#pragma once
// Join game > Directory's: an item per game folder set in the preferences, starting that game's
// client without a server; "Set Directory's"; and the upkeep of these items and Join Server,
// applied whenever the Join game menu or its Directory's submenu opens, so that what they show
// is current when seen and nothing wakes the program while they are not.

#include "core/join/join_controls.h"

#include <QObject>

namespace core {

struct GameClient;

class GameFolderMenu : public QObject {
public:
    // A child of the main window, connected to its items and menus; applies the upkeep once.
    explicit GameFolderMenu(const JoinControls& main);

    void mnuJoinGameDirectorysCoD_Click();
    void mnuJoinGameDirectorysCoDUO_Click();
    void mnuJoinGameDirectorysCoD2_Click();
    void mnuJoinGameDirectorysCoD4_Click();
    // Opens the preferences window on its "Game Directory's" page.
    void mnuJoinGameDirectorysSetDirectorys_Click();
    // The upkeep: Join Server by GameTag and its folder, the folder items by Preferences.ini.
    void mnuJoinGame_AboutToShow();

private:
    void startClient(const GameClient& client);

    const JoinControls m_main;
};

}  // namespace core
