#pragma once
// The four games' clients as Join game starts them: by GameTag, the catalogue's key of the
// client's folder, the client program, the client's option for the rcon password and the
// folder item's caption.

#include "catalogue/preference_keys.h"
#include "platform/paths.h"

#include <QString>

#include <array>
#include <span>

class QAction;

namespace core {

struct JoinControls;

struct GameClient {
    const char* gameTag;
    const catalogue::PrefKey* folderKey;
    const char* program;
    const char* rconOption;
    const char* folderCaption;
    // The folder item of the Directory's submenu.
    QAction* JoinControls::*folderItem;
};

// In the menu's order: Call of Duty, United Offensive, Call of Duty 2, Call of Duty 4.
std::span<const GameClient> GameClients();
// The row of that GameTag; none for "noco" and any other text.
const GameClient* GameClientFor(const QString& gameTag);

// The client's folder as Preferences.ini holds it, ending in its separator; empty when not set.
QString GameFolder(const platform::ProgramFolder& folder, const GameClient& client);
// The four folders, in the order of GameClients().
std::array<QString, 4> GameFolders(const platform::ProgramFolder& folder);
// The row's place in GameClients().
std::size_t GameClientIndex(const GameClient& client);

}  // namespace core
