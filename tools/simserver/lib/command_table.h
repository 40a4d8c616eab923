#pragma once
// Which console commands each game's server knows.

#include "server_commands.h"

namespace simserver {

constexpr unsigned gameBit(Game game) {
    return 1u << static_cast<unsigned>(game);
}
constexpr unsigned kEveryGame = 0xF;

struct CommandRow {
    const char* name;
    CommandHandler run;
    unsigned games;
    bool prefix;  // the row names a family of commands by their common start
};

// The row of a command word (letter case ignored) on the given game's server, or null.
const CommandRow* findCommand(const QString& word, Game game);

}  // namespace simserver
