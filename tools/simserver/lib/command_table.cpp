// The console commands of the four servers. fast_restart came with Call of Duty 2.
#include "command_table.h"

namespace simserver {

namespace {

// The two games whose servers use dvars; here the mask limits fast_restart to them.
constexpr unsigned kDvarGames = gameBit(Game::CoD2) | gameBit(Game::CoD4);

// The first matching row wins, so a prefix row must not stand before an exact name it would
// swallow. Rows may share a handler: set, seta and sets behave alike, and so do quit and
// killserver.
const CommandRow kRows[] = {
    {"set", &setCommand, kEveryGame, false},
    {"seta", &setCommand, kEveryGame, false},
    {"sets", &setCommand, kEveryGame, false},
    {"serverinfo", &serverInfoCommand, kEveryGame, false},
    {"status", &statusCommand, kEveryGame, false},
    {"dir", &dirCommand, kEveryGame, false},
    {"exec", &execCommand, kEveryGame, false},
    {"say", &sayCommand, kEveryGame, false},
    {"tell", &tellCommand, kEveryGame, false},
    {"dumpuser", &dumpUserCommand, kEveryGame, false},
    {"map", &mapCommand, kEveryGame, false},
    {"devmap", &devmapCommand, kEveryGame, false},
    {"map_restart", &mapRestartCommand, kEveryGame, false},
    {"fast_restart", &mapRestartCommand, kDvarGames, false},
    {"map_rotate", &mapRotateCommand, kEveryGame, false},
    {"killserver", &killServerCommand, kEveryGame, false},
    {"quit", &killServerCommand, kEveryGame, false},
    {"kick", &kickCommand, kEveryGame, false},
    {"clientkick", &clientKickCommand, kEveryGame, false},
    {"banUser", &banUserCommand, kEveryGame, false},
    {"banClient", &banClientCommand, kEveryGame, false},
    {"tempBanUser", &tempBanUserCommand, kEveryGame, false},
    {"tempBanClient", &tempBanClientCommand, kEveryGame, false},
    {"unbanUser", &unbanUserCommand, kEveryGame, false},
    {"pb_sv_", &punkBusterCommand, kEveryGame, true},
};

}  // namespace

// Null means that this game's server doesn't know the word, even if another's does: fast_restart
// is found for Call of Duty 2 but not for Call of Duty. The pointer leads into the static table,
// so the caller doesn't own it.
const CommandRow* findCommand(const QString& word, Game game) {
    for (const CommandRow& row : kRows) {
        if (!(row.games & gameBit(game)))
            continue;
        const QString name = QString::fromLatin1(row.name);
        // Exact rows compare the whole word, so "set" doesn't catch "seta". The pb_sv_ row matches
        // any word that begins with it, whatever follows.
        const bool match = row.prefix ? word.startsWith(name, Qt::CaseInsensitive)
                                      : word.compare(name, Qt::CaseInsensitive) == 0;
        if (match)
            return &row;
    }
    return nullptr;
}

}  // namespace simserver
