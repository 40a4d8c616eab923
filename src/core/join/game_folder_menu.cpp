/*
 * Connects the folder items to client starts and keeps the Join game menu in step with the
 * preferences. A click picks a row of the client table, reads that row's folder and launches the
 * program there. When a menu opens, the window's tag and the four folders go through
 * JoinMenuUpkeep, and the resulting state is copied onto the actions.
 */
#include "game_folder_menu.h"

#include "base/join/client_arguments.h"
#include "core/join/game_client_launch.h"
#include "core/join/game_clients.h"
#include "core/join/join_menu_upkeep.h"
#include "platform/services.h"
#include "ui/form.h"
#include "ui/forms.h"
#include "ui/mnemonics.h"
#include "ui/paged_form.h"

#include <QAction>
#include <QMenu>

namespace core {

namespace {

constexpr char kPreferences[] = "frmPreferences";
// The row of the preferences window's "Game Directory's" page.
constexpr int kGameFoldersPage = 5;

}  // namespace

GameFolderMenu::GameFolderMenu(const JoinControls& main) : QObject(&main.window), m_main(main) {
    connect(m_main.mnuJoinGameDirectorysCoD, &QAction::triggered, this,
            [this] { mnuJoinGameDirectorysCoD_Click(); });
    connect(m_main.mnuJoinGameDirectorysCoDUO, &QAction::triggered, this,
            [this] { mnuJoinGameDirectorysCoDUO_Click(); });
    connect(m_main.mnuJoinGameDirectorysCoD2, &QAction::triggered, this,
            [this] { mnuJoinGameDirectorysCoD2_Click(); });
    connect(m_main.mnuJoinGameDirectorysCoD4, &QAction::triggered, this,
            [this] { mnuJoinGameDirectorysCoD4_Click(); });
    connect(m_main.mnuJoinGameDirectorysSetDirectorys, &QAction::triggered, this,
            [this] { mnuJoinGameDirectorysSetDirectorys_Click(); });
    // Either menu's opening triggers the same upkeep; an action that has no menu attached is
    // skipped.
    for (QAction* menu : {m_main.mnuJoinGame, m_main.mnuJoinGameDirectorys}) {
        if (menu->menu())
            connect(menu->menu(), &QMenu::aboutToShow, this, [this] { mnuJoinGame_AboutToShow(); });
    }
    // Puts the items in their proper state before either menu has first opened.
    mnuJoinGame_AboutToShow();
}

void GameFolderMenu::mnuJoinGameDirectorysCoD_Click() {
    // The number is the row in GameClients(), here "cod"; reordering that table would make these
    // four handlers start the wrong games.
    startClient(GameClients()[0]);
}

void GameFolderMenu::mnuJoinGameDirectorysCoDUO_Click() {
    startClient(GameClients()[1]);
}

void GameFolderMenu::mnuJoinGameDirectorysCoD2_Click() {
    startClient(GameClients()[2]);
}

void GameFolderMenu::mnuJoinGameDirectorysCoD4_Click() {
    startClient(GameClients()[3]);
}

void GameFolderMenu::startClient(const GameClient& client) {
    platform::Services& services = m_main.window.services();
    // The folder is read afresh at the click, so a change made since the menu's last upkeep still
    // counts.
    GameClientLaunch(services, GameFolder(services.folder, client), QLatin1String(client.program),
                     base::ClientArguments());
}

void GameFolderMenu::mnuJoinGameDirectorysSetDirectorys_Click() {
    // The cast gives null when show returns no form or one without pages, and then no page is
    // chosen.
    if (auto* preferences =
            dynamic_cast<ui::PagedForm*>(m_main.window.forms().show(QLatin1String(kPreferences))))
        preferences->showPage(kGameFoldersPage);
}

void GameFolderMenu::mnuJoinGame_AboutToShow() {
    const std::span<const GameClient> clients = GameClients();
    // With tag "cod2" and no folder for that game, Join Server comes back disabled; an unknown tag
    // leaves it enabled.
    const JoinMenuState state =
        JoinMenuUpkeep(m_main.window.tag(), GameFolders(m_main.window.services().folder));
    m_main.mnuJoinGameJoinServer->setEnabled(state.joinServerEnabled);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // The row's member pointer picks the action out of m_main: i = 2 gives
        // mnuJoinGameDirectorysCoD2.
        QAction* item = m_main.*clients[i].folderItem;
        item->setVisible(state.folderVisible[i]);
        if (state.folderVisible[i])
            item->setText(ui::MenuCaption(state.folderCaption[i]));
    }
    m_main.mnuJoinGameSep2->setVisible(state.separatorVisible);
    ui::MarkMnemonics(m_main.mnuJoinGameDirectorys->menu());
}

}  // namespace core
