// The `status` listing in each game's layout: the map line, the column header, the rule of
// dashes and one row per player, ended by an empty line.
#include "server_commands.h"

#include <algorithm>

namespace simserver {

namespace {

// Pads to `width` by what the console shows: colour codes take no room.
QString padShown(const QString& text, int width) {
    const qsizetype shown = ServerState::stripColours(text).size();
    return shown >= width ? text : text + QString(width - shown, u' ');
}

QString playerRow(const GameTraits& traits, const Player& player) {
    const QString guid = player.guid.isEmpty() ? QStringLiteral("0") : player.guid;
    const QString name = traits.nameColourReset ? player.name + QStringLiteral("^7") : player.name;
    return QString::asprintf("%3d %5d %4d ", player.slot, player.score, player.ping) +
           padShown(guid, traits.guidWidth + 1) + padShown(name, 16) +
           QString::asprintf("%7d ", player.lastMsg) + padShown(player.address, 22) +
           QString::asprintf("%5d %5d\n", player.qport, player.rate);
}

}  // namespace

QString statusReport(const GameTraits& traits, const QString& mapName,
                     const QList<Player>& players) {
    QString text = QStringLiteral("map: %1\n").arg(mapName);
    text += QStringLiteral("num score ping ") +
            padShown(QStringLiteral("guid"), traits.guidWidth + 1) +
            QStringLiteral("name            lastmsg address               qport rate\n");
    text += QStringLiteral("--- ----- ---- ") + QString(traits.guidWidth, u'-') +
            QStringLiteral(" --------------- ------- --------------------- ----- -----\n");
    QList<Player> bySlot = players;
    std::stable_sort(bySlot.begin(), bySlot.end(),
                     [](const Player& a, const Player& b) { return a.slot < b.slot; });
    for (const Player& player : bySlot)
        text += playerRow(traits, player);
    text += u'\n';
    return text;
}

}  // namespace simserver
