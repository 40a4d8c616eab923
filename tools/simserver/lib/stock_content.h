#pragma once
// What a game's server ships with: its stock maps, by the code the map command takes, and the
// config files of its main folder.

#include "sim_game_server.h"

#include <QStringList>

namespace simserver {

enum class StockKind { Map, Config };

struct StockItem {
    Game game;
    StockKind kind;
    const char* name;
};

QStringList stockContent(Game game, StockKind kind);

}  // namespace simserver
