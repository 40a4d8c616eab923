// The simulated server's chat stream: once pb_sv_uconadd registers an address, its players'
// joins, leaves (kicks too) and chat lines go there in each game's layout, until
// pb_sv_uconempty; nothing goes before.
#include "rcon_exchange.h"

#include "lib/sim_game_server.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using simserver::Game;
using simserver::SimGameServer;

// Keeps the datagrams in the order they were sent. bytes() drops address and port, so a whole
// conversation compares as one list, while the full datagrams stay available for checking where
// they went.
struct Streamed {
    std::vector<SimGameServer::UconDatagram> datagrams;
    QList<QByteArray> bytes() const {
        QList<QByteArray> all;
        for (const auto& datagram : datagrams)
            all.append(datagram.bytes);
        return all;
    }
};

// The sender holds a reference to streamed, so streamed must stay alive for as long as the server
// may send a line.
void listen(SimGameServer& server, Streamed& streamed) {
    server.setUconSender([&streamed](const SimGameServer::UconDatagram& datagram) {
        streamed.datagrams.push_back(datagram);
    });
}

TEST(SimGameServerUcon, LinesGoToTheRegisteredAddressInEachGamesLayout) {
    // In the CoD and CoDUO rows a 0xFA byte stands before the name and another after the colon and
    // space; the CoD2 and CoD4 rows have a single 0xFA between name and text. A hex escape
    // swallows all hex digits that follow it, so a text starting with a digit or a letter from a
    // to f would need its literal split after \xFA.
    struct Case {
        Game game;
        QByteArray chat;
        QByteArray farewell;
    } cases[] = {
        {Game::CoD, "\xFAPlayer1: \xFAhello there", "\xFAPlayer2: \xFAso long"},
        {Game::CoDUO, "\xFAPlayer1: \xFAhello there", "\xFAPlayer2: \xFAso long"},
        {Game::CoD2, "Player1\xFAhello there", "Player2\xFAso long"},
        {Game::CoD4, "Player1\xFAhello there", "Player2\xFAso long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(simserver::gameTag(c.game).toStdString());
        SimGameServer server(c.game, QStringLiteral("pw"));
        server.setPlayerCount(2);
        Streamed streamed;
        listen(server, streamed);
        int registered = 0;
        server.setOnUconRegistered([&registered] { ++registered; });
        simtest::Console console(server);

        // say() succeeds with nobody registered; the line just reaches no address.
        EXPECT_TRUE(server.say(0, QStringLiteral("before anyone listens")));
        EXPECT_TRUE(streamed.datagrams.empty());
        EXPECT_EQ(console("pb_sv_uconadd 3 203.0.113.7:28970 login secret"),
                  "PunkBuster Server: UCON Admin login Added (203.0.113.7:28970)\n");
        EXPECT_EQ(registered, 1);

        EXPECT_TRUE(server.say(0, QStringLiteral("hello there")));
        // Two players fill slots 0 and 1, so slot 7 is refused, and the list compared below has no
        // line for it.
        EXPECT_FALSE(server.say(7, QStringLiteral("nobody in slot 7")));
        simserver::Player joining;
        // Slots count from 0 here but from 1 in the join line: slot 5 is announced as "slot #6".
        joining.slot = 5;
        joining.name = QStringLiteral("^1New^7Guy");
        joining.address = QStringLiteral("10.0.0.9:28960");
        server.join(joining);
        EXPECT_TRUE(server.leave(5));
        // A kicked player who says goodbye: his chat, then his leave.
        QList<simserver::Player> players = server.players();
        players[1].farewell = QStringLiteral("so long");
        // players() was taken into a local list, so the farewell takes effect once the list is
        // handed back, which must happen before the kick.
        server.setPlayers(players);
        console("kick Player2");
        EXPECT_EQ(streamed.bytes(),
                  (QList<QByteArray>{c.chat,
                                     "PunkBuster Server: New Connection (slot #6) 10.0.0.9:28960 "
                                     "[?] \"^1New^7Guy\"",
                                     "^1New^7Guy^7 EXE_DISCONNECTED", c.farewell,
                                     "Player2^7 EXE_DISCONNECTED"}));
        for (const auto& datagram : streamed.datagrams) {
            EXPECT_EQ(datagram.address, QHostAddress(QStringLiteral("203.0.113.7")));
            EXPECT_EQ(datagram.port, 28970);
        }

        console("pb_sv_uconempty");
        server.say(0, QStringLiteral("after the list was emptied"));
        // Still the five from above: one chat line, one join, one leave, the farewell and the
        // kicked player's leave.
        EXPECT_EQ(streamed.datagrams.size(), 5u);
    }
}

TEST(SimGameServerUcon, AnAddressItCannotSendToRegistersNothing) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setPlayerCount(1);
    Streamed streamed;
    listen(server, streamed);
    int registered = 0;
    server.setOnUconRegistered([&registered] { ++registered; });
    simtest::Console console(server);
    // Each command spoils one part of a valid registration: no port, port 0, no address, and no
    // word after login. The sender is set, so the silence checked at the end comes from the
    // refusals.
    for (const char* command :
         {"pb_sv_uconadd 3 203.0.113.7: login secret", "pb_sv_uconadd 3 203.0.113.7:0 login secret",
          "pb_sv_uconadd 3 :28970 login secret", "pb_sv_uconadd 3 203.0.113.7:28970 login"}) {
        EXPECT_FALSE(console(QString::fromLatin1(command)).contains(u"Added (")) << command;
    }
    server.say(0, QStringLiteral("hi"));
    EXPECT_EQ(registered, 0);
    EXPECT_TRUE(streamed.datagrams.empty());
}

}  // namespace
