#pragma once
// The lines of the UCON chat stream a simulated server sends its registered clients, in each
// game's field layout (the stream's form: ucon/ucon_stream.h).

#include "sim_game_server.h"

#include <QByteArray>
#include <QString>

namespace simserver {

QByteArray UconChatLine(Game game, const Player& player, const QString& text);
QByteArray UconJoinLine(const Player& player);
QByteArray UconLeaveLine(const Player& player);

}  // namespace simserver
