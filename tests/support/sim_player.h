#pragma once
// A player of the simulated server, with the score, ping, address and GUID the tests expect.

#include "lib/sim_game_server.h"

#include <QString>

inline simserver::Player SimPlayer(int slot, const QString& name,
                                   const QString& address = QStringLiteral("10.0.0.9:28960")) {
    simserver::Player player;
    player.slot = slot;
    player.name = name;
    player.score = 12;
    player.ping = 48;
    player.address = address;
    player.guid = QString::number(100000 + slot);
    return player;
}
