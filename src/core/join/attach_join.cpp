#include "attach_join.h"

#include "core/join/game_folder_menu.h"
#include "core/join/join_server.h"

namespace core {

void AttachJoinGame(frmMain& main) {
    new JoinServer(main);
    new GameFolderMenu(main);
}

}  // namespace core
