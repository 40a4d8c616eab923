#include "join_menu_upkeep.h"

#include "core/join/game_clients.h"

namespace core {

JoinMenuState JoinMenuUpkeep(const QString& gameTag, const std::array<QString, 4>& folders) {
    JoinMenuState state;
    const std::span<const GameClient> clients = GameClients();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const bool set = !folders[i].isEmpty();
        state.folderVisible[i] = set;
        if (set)
            state.folderCaption[i] = QLatin1String(clients[i].folderCaption) + folders[i];
        state.separatorVisible = state.separatorVisible || set;
        // Only the connected game's folder matters; not connected, the join is offered (and
        // then says why it cannot go on).
        if (gameTag == QLatin1String(clients[i].gameTag) && !set)
            state.joinServerEnabled = false;
    }
    return state;
}

}  // namespace core
