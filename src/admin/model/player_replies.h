#pragma once
// Whether the server acted on the player a kick, ban or unban named, by its reply: a player who
// left since the list was read, or a command the server read as a usage mistake, is a refusal as
// much as an unknown command is.

#include <QStringView>

namespace admin {

// Not when the server refused the command (base::ServerTookCommand), nor when a line of its
// reply says that no player answers to the name or number ("Player X is not on the server",
// "Client N is not active", "Bad client slot: N", "Bad slot number: X") or shows the command's
// usage.
bool ServerActedOnPlayer(bool replied, QStringView reply);

}  // namespace admin
