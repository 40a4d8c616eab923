// The commands that list, message, kick and ban players.
#include "server_commands.h"

namespace simserver {

namespace {

// The player at index leaves, banned or not; what the console prints of it: his farewell chat.
QString drop(ServerState& state, int index, bool ban) {
    // Taken by value: takeAt removes the entry from the list, and the name and farewell are still
    // needed below. The players behind it move down one index.
    const Player player = state.players.takeAt(index);
    if (ban)
        state.bannedNames.append(player.name);
    if (player.farewell.isEmpty())
        return QString();
    return player.name + QStringLiteral("^7\x19: ") + player.farewell + u'\n';
}

// kick, banUser and tempBanUser: a player by name, or everybody for "all".
QString dropByName(ServerState& state, const QStringList& argv, bool ban) {
    if (argv.size() < 2) {
        return QStringLiteral("Usage: %1 <player name>\n%1 all = kick everyone\n").arg(argv[0]);
    }
    // Tested before the name lookup, so the word in any case means everybody, even if a player is
    // called that.
    if (argv[1].compare(u"all", Qt::CaseInsensitive) == 0) {
        QString text;
        // Index 0 each time, because every drop shortens the list and moves the next player to the
        // front.
        while (!state.players.isEmpty())
            text += drop(state, 0, ban);
        return text;
    }
    const int index = state.playerByHandle(argv[1]);
    if (index < 0)
        return QStringLiteral("Player %1 is not on the server\n").arg(argv[1]);
    return drop(state, index, ban);
}

// clientkick, banClient and tempBanClient: a player by client number.
QString dropBySlot(ServerState& state, const QStringList& argv, bool ban) {
    if (argv.size() < 2)
        return QStringLiteral("Usage: %1 <clientnum>\n").arg(argv[0]);
    // Stays -1 unless resolveSlot finds a player; the index, not the text it returns, decides
    // whether there is somebody to drop.
    int index = -1;
    const QString problem = state.resolveSlot(argv[1], &index);
    if (index < 0)
        return problem;
    return drop(state, index, ban);
}

}  // namespace

QString statusCommand(ServerState& state, const QStringList&) {
    return statusReport(state.traits, state.cvars.value(QStringLiteral("mapname")), state.players);
}

QString kickCommand(ServerState& state, const QStringList& argv) {
    return dropByName(state, argv, false);
}

QString clientKickCommand(ServerState& state, const QStringList& argv) {
    return dropBySlot(state, argv, false);
}

QString banUserCommand(ServerState& state, const QStringList& argv) {
    return dropByName(state, argv, true);
}

QString banClientCommand(ServerState& state, const QStringList& argv) {
    return dropBySlot(state, argv, true);
}

// Passes false for the ban: the player leaves as with a kick, and his name is not added to
// bannedNames.
QString tempBanUserCommand(ServerState& state, const QStringList& argv) {
    return dropByName(state, argv, false);
}

QString tempBanClientCommand(ServerState& state, const QStringList& argv) {
    return dropBySlot(state, argv, false);
}

// Removes every entry equal to the name, case included; the reply is empty whether or not there
// was one.
QString unbanUserCommand(ServerState& state, const QStringList& argv) {
    if (argv.size() < 2)
        return QStringLiteral("Usage: unbanUser <player name>\n");
    state.bannedNames.removeAll(argv[1]);
    return QString();
}

QString sayCommand(ServerState&, const QStringList&) {
    // The line goes to the players; the console that asked gets nothing back.
    return QString();
}

QString tellCommand(ServerState& state, const QStringList& argv) {
    if (argv.size() < 3)
        return QStringLiteral("Usage: tell <client number> <text>\n");
    // The index is only there to satisfy resolveSlot: the reply is what it says of the client
    // number, and the text is not used.
    int index = -1;
    return state.resolveSlot(argv[1], &index);
}

QString dumpUserCommand(ServerState& state, const QStringList& argv) {
    // Exactly one argument, unlike the kick commands, which ignore extra words.
    if (argv.size() != 2)
        return QStringLiteral("Usage: info <userid>\n");
    const int index = state.playerByHandle(argv[1]);
    if (index < 0)
        return QStringLiteral("Player %1 is not on the server\n").arg(argv[1]);
    const Player& player = state.players[index];
    QString text = QStringLiteral("userinfo\n--------\n");
    // Pads the key to 20 columns, so "name" gets 16 blanks before its value; a longer key would
    // not be cut.
    auto row = [&text](const QString& key, const QString& value) {
        text += key.leftJustified(20, u' ') + value + u'\n';
    };
    row(QStringLiteral("name"), player.name);
    row(QStringLiteral("rate"), QString::number(player.rate));
    row(QStringLiteral("snaps"), QStringLiteral("20"));
    row(QStringLiteral("ip"), player.address);
    return text;
}

}  // namespace simserver
