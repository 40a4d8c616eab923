/*
 * Creates both parts without keeping pointers: each makes the window its QObject parent, which
 * deletes it.
 */
#include "attach_join.h"

#include "core/join/game_folder_menu.h"
#include "core/join/join_server.h"

#include "ui/form.h"

namespace core {

void AttachJoinGame(const JoinControls& main) {
    new JoinServer(main);
    new GameFolderMenu(main);
}

}  // namespace core
