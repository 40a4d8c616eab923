#pragma once
// Join game > Directory's: an item per game folder set in the preferences, starting that game's
// client without a server; "Set Directory's"; and tmrGameDirectorys, which keeps these items
// and Join Server up to date every second.

#include <QObject>

namespace core {

class frmMain;
struct GameClient;

class GameFolderMenu : public QObject {
public:
    // A child of the main window, connected to its items and to tmrGameDirectorys.
    explicit GameFolderMenu(frmMain& main);

    void mnuJoinGameDirectorysCoD_Click();
    void mnuJoinGameDirectorysCoDUO_Click();
    void mnuJoinGameDirectorysCoD2_Click();
    void mnuJoinGameDirectorysCoD4_Click();
    // Opens the preferences window on its "Game Directory's" page.
    void mnuJoinGameDirectorysSetDirectorys_Click();
    void tmrGameDirectorys_Timer();

private:
    void startClient(const GameClient& client);

    frmMain& m_main;
};

}  // namespace core
