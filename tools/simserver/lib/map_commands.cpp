// Loading, restarting and rotating maps, and stopping the server.
#include "server_commands.h"

namespace simserver {

namespace {

QString loadMap(ServerState& state, const QString& code, bool cheats) {
    if (!state.mapExists(code)) {
        return QStringLiteral("Can't find map maps/mp/%1.%2\n")
            .arg(code, QString::fromLatin1(state.traits.mapExtension));
    }
    state.cvars.force(QStringLiteral("mapname"), code);
    state.cvars.force(QStringLiteral("sv_cheats"),
                      cheats ? QStringLiteral("1") : QStringLiteral("0"));
    state.cvars.applyLatched();
    return QString();
}

}  // namespace

QString mapCommand(ServerState& state, const QStringList& argv) {
    return loadMap(state, argv.value(1), false);
}

QString devmapCommand(ServerState& state, const QStringList& argv) {
    return loadMap(state, argv.value(1), true);
}

QString mapRestartCommand(ServerState& state, const QStringList&) {
    state.cvars.applyLatched();
    return QString();
}

// As the stock scripts do: take "gametype <g>" and "map <m>" pairs from sv_maprotationcurrent,
// refilled from sv_maprotation once used up, up to the next map; without any map the running
// one restarts.
QString mapRotateCommand(ServerState& state, const QStringList& argv) {
    const QString currentName = QStringLiteral("sv_maprotationcurrent");
    QString rotation = state.cvars.value(currentName);
    if (rotation.trimmed().isEmpty())
        rotation = state.cvars.value(QStringLiteral("sv_maprotation"));
    const QStringList words = rotation.split(u' ', Qt::SkipEmptyParts);
    QString next;
    qsizetype i = 0;
    while (i < words.size()) {
        const QString word = words[i].toLower();
        if (i + 1 < words.size() && word == u"gametype") {
            state.cvars.set(QStringLiteral("g_gametype"), words[i + 1]);
            i += 2;
        } else if (i + 1 < words.size() && word == u"map") {
            next = words[i + 1];
            i += 2;
            break;
        } else {
            ++i;
        }
    }
    state.cvars.force(currentName, words.mid(i).join(u' '));
    if (next.isEmpty())
        return mapRestartCommand(state, argv);
    return loadMap(state, next, false);
}

QString killServerCommand(ServerState& state, const QStringList&) {
    state.stopped = true;
    return QString();
}

}  // namespace simserver
