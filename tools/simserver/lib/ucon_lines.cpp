/*
 * Builds the chat stream's text lines for a player's chat, join and leave, turning names and text
 * into ANSI bytes.
 */
#include "ucon_lines.h"

#include "platform/ansi.h"
#include "ucon/ucon_stream.h"

namespace simserver {

QByteArray UconChatLine(Game game, const Player& player, const QString& text) {
    const QByteArray name = platform::toAnsi(player.name);
    const QByteArray said = platform::toAnsi(text);
    // These two games mark both fields and put a colon after the name; the others get a single
    // marker between name and text.
    if (game == Game::CoD || game == Game::CoDUO)
        return ucon::kFieldMarker + name + ": " + ucon::kFieldMarker + said;
    return name + ucon::kFieldMarker + said;
}

// Slots count from 0 but the line counts from 1, so slot 0 reads "slot #1".
QByteArray UconJoinLine(const Player& player) {
    return platform::toAnsi(
        QStringLiteral("PunkBuster Server: New Connection (slot #%1) %2 [?] \"%3\"")
            .arg(player.slot + 1)
            .arg(player.address, player.name));
}

QByteArray UconLeaveLine(const Player& player) {
    return platform::toAnsi(player.name + QStringLiteral("^7 EXE_DISCONNECTED"));
}

}  // namespace simserver
