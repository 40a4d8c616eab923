/*
 * Holds one constant table of the four clients and answers lookups from it by tag, by position and
 * by folder. Callers get pointers or references into the table, valid for the whole run, and
 * arrays of folders follow its row order.
 */
#include "game_clients.h"

#include "catalogue/prefs.h"
#include "core/join/join_controls.h"

namespace core {

namespace {

// Row order is a contract: the folder menu picks rows by fixed number, and folder arrays are
// indexed alongside it.
constexpr GameClient kClients[4] = {
    {"cod", &catalogue::keys::JoinGame, "CoDMP.exe", "+rconpassword",
     "Call of Duty: ", &JoinControls::mnuJoinGameDirectorysCoD},
    {"coduo", &catalogue::keys::JoinGameUO, "CoDUOMP.exe", "+rconpassword",
     "Call of Duty UO: ", &JoinControls::mnuJoinGameDirectorysCoDUO},
    {"cod2", &catalogue::keys::JoinGame2, "CoD2MP_s.exe", "+rcon_password",
     "Call of Duty 2: ", &JoinControls::mnuJoinGameDirectorysCoD2},
    {"cod4", &catalogue::keys::JoinGame4, "iw3mp.exe", "+rcon_password",
     "Call of Duty 4: ", &JoinControls::mnuJoinGameDirectorysCoD4},
};

}  // namespace

std::span<const GameClient> GameClients() {
    return kClients;
}

const GameClient* GameClientFor(const QString& gameTag) {
    for (const GameClient& client : kClients) {
        if (gameTag == QLatin1String(client.gameTag))
            return &client;
    }
    return nullptr;
}

QString GameFolder(const platform::ProgramFolder& folder, const GameClient& client) {
    return catalogue::ReadGlobal(folder, *client.folderKey);
}

std::array<QString, 4> GameFolders(const platform::ProgramFolder& folder) {
    std::array<QString, 4> folders;
    for (std::size_t i = 0; i < folders.size(); ++i)
        folders[i] = GameFolder(folder, kClients[i]);
    return folders;
}

std::size_t GameClientIndex(const GameClient& client) {
    // Pointer subtraction gives the row number, 2 for "cod2". The reference must be to a row of
    // kClients itself; a copied GameClient has no place in the table.
    return std::size_t(&client - kClients);
}

}  // namespace core
