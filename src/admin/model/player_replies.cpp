/*
 * Decides from a reply whether a command reached its player. The general refusal test runs first,
 * then each line is searched for a known complaint, and one such line is enough for false.
 */
#include "player_replies.h"

#include "base/connect/connect_replies.h"

#include <QList>

namespace admin {

namespace {

// The first two replies carry the player's name or number in the middle, so they are matched at
// both ends.
bool saysNoSuchPlayer(QStringView line) {
    const auto starts = [line](const char* text) {
        return line.startsWith(QLatin1String(text), Qt::CaseInsensitive);
    };
    return (starts("Player ") && line.endsWith(QLatin1String(" is not on the server"))) ||
           (starts("Client ") && line.endsWith(QLatin1String(" is not active"))) ||
           starts("Bad client slot") || starts("Bad slot number") || starts("Usage:");
}

}  // namespace

bool ServerActedOnPlayer(bool replied, QStringView reply) {
    if (!base::ServerTookCommand(replied, reply))
        return false;
    for (QStringView line : reply.split(u'\n')) {
        // Also takes off a CR at the end, which would defeat the endsWith tests.
        line = line.trimmed();
        if (saysNoSuchPlayer(line))
            return false;
    }
    return true;
}

}  // namespace admin
