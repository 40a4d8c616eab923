// Players named by the tester: the names file read with its bounds, and the engine's look-up of
// a player by handle that a kick, ban or dumpuser by name meets.
#include "lib/player_names_file.h"
#include "rcon_exchange.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using simserver::Game;
using simserver::SimGameServer;
using simtest::Console;

namespace {

// A file is taken whole or not at all: one bad line leaves the list empty, even when good names
// came before it, and the error gives that line's number counted from 1.
TEST(SimPlayerNames, FileReadOrRefusedByTheLine) {
    const QByteArray tooMany = QByteArray("x\n").repeated(simserver::kMostPlayerNames + 1);
    const struct {
        const char* name;
        // UTF-8 as it stands in the file. A literal is broken after \xBA where a letter such as d
        // follows, because C++ would read that letter as another digit of the escape.
        QByteArray text;
        QStringList names;
        const char* error;  // empty when read
    } cases[] = {
        {"colours, CP1252 and digits",
         "^1Bob\nBob\nRa\xC3\xBAl\n2\nCarl\xC3\xBA"
         "darnit\n",
         {QStringLiteral("^1Bob"), QStringLiteral("Bob"), QStringLiteral("Raúl"),
          QStringLiteral("2"), QStringLiteral("Carlúdarnit")},
         ""},
        {"CR LF, a byte order mark, no last line end",
         "\xEF\xBB\xBFOne\r\nTwo \"q\";\r\nThree",
         {QStringLiteral("One"), QStringLiteral("Two \"q\";"), QStringLiteral("Three")},
         ""},
        {"an empty file", "", {}, ""},
        {"an empty line", "Ann\n\nBob\n", {}, "line 2: an empty name"},
        {"not UTF-8", "Ann\nRa\xFAl\n", {}, "line 2: not UTF-8"},
        {"no such character in CP1252",
         "\xE2\x98\x83\n",
         {},
         "line 1: a character Windows-1252 lacks (U+2603)"},
        {"a control character", "Ann\tBob\n", {}, "line 1: a control character (U+0009)"},
        {"a C1 control", "A\xC2\x81\n", {}, "line 1: a control character (U+0081)"},
        {"too long",
         QByteArray(simserver::kLongestPlayerName + 1, 'a'),
         {},
         "line 1: longer than 31 characters"},
        {"longest",
         QByteArray(simserver::kLongestPlayerName, 'a'),
         {QString(simserver::kLongestPlayerName, u'a')},
         ""},
        {"too many", tooMany, {}, "line 65: more than 64 names"},
    };
    for (const auto& c : cases) {
        // Starts with an old entry so that a parse which merely adds to the list, or returns early
        // without emptying it, fails the comparison below.
        QStringList names{QStringLiteral("stale")};
        QString error;
        const bool read = simserver::ParsePlayerNames(c.text, &names, &error);
        EXPECT_EQ(read, *c.error == '\0') << c.name;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(names, c.names) << c.name;
    }
}

TEST(SimPlayerNames, FileLargerThanItsLimitIsRefusedUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(simserver::kPlayerNamesFileLimit + 1, 'a'));
    file.close();
    QStringList names;
    QString error;
    EXPECT_FALSE(simserver::ReadPlayerNamesFile(path, &names, &error));
    EXPECT_EQ(error, QStringLiteral("larger than 16384 bytes"));
    // A file that cannot be opened gives false as well; its error text is left open here.
    EXPECT_FALSE(
        simserver::ReadPlayerNamesFile(dir.filePath(QStringLiteral("none")), &names, &error));
}

TEST(SimPlayerNames, ANameGoesOutInWindows1252) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setPlayerNames({QStringLiteral("Raúl")});
    const QList<QByteArray> reply =
        server.handle(simtest::rconRequest(QStringLiteral("pw"), QStringLiteral("status")), 1000);
    ASSERT_EQ(reply.size(), 1);
    // The ú must arrive as the single byte FA; sent as UTF-8 it would be the two bytes C3 BA. The
    // ^7 after the name belongs to the status row.
    EXPECT_TRUE(reply[0].contains("Ra\xFAl^7")) << reply[0].toStdString();
}

// As the Quake-3 engine finds a player by handle: digits name a client number first, a name
// matches with or without colours, and the first player of a name is the one reached.
TEST(SimPlayerNames, HandlesReachTheEnginesPlayer) {
    // The players are ^1Bob in slot 0, 7 in slot 1, Ann in slot 2 and Bob in slot 3. The client
    // commands take a slot number only, so clientkick "7" does not reach the player named 7, while
    // kick "7" does. The number with eleven digits does not fit 32 bits and must come back as
    // typed, not wrapped to some valid slot.
    const struct {
        const char* command;
        // Null for dumpuser, whose reply is a longer block: only its name line is compared.
        const char* reply;
        int gone;  // the slot that left, or -1
    } cases[] = {
        {"kick \"Bob\"", "", 0},
        {"banUser \"bob\"", "", 0},
        {"kick \"2\"", "", 2},
        {"kick \"3\"", "", 3},  // client 3, Bob
        {"kick \"7\"", "", 1},  // no client 7: the player named 7
        {"clientkick \"7\"", "Client 7 is not active\n", -1},
        {"banClient \"25\"", "Bad client slot: 25\n", -1},
        {"clientkick \"99999999999\"", "Bad client slot: 99999999999\n", -1},
        {"tempBanUser \"Carl\"", "Player Carl is not on the server\n", -1},
        {"banUser", "Usage: banUser <player name>\nbanUser all = kick everyone\n", -1},
        {"dumpuser \"Bob\"", nullptr, -1},
    };
    for (const auto& c : cases) {
        // A new server for each row, because a kick changes who is there for the next command.
        SimGameServer server(Game::CoD4, QStringLiteral("pw"));
        server.setPlayerNames({QStringLiteral("^1Bob"), QStringLiteral("7"), QStringLiteral("Ann"),
                               QStringLiteral("Bob")});
        Console console(server);
        const QString reply = console(QString::fromLatin1(c.command));
        if (c.reply)
            EXPECT_EQ(reply, QString::fromLatin1(c.reply)) << c.command;
        else
            EXPECT_TRUE(reply.contains(QStringLiteral("name                ^1Bob\n")))
                << c.command << ": " << reply.toStdString();
        QList<int> stayed;
        for (const simserver::Player& player : server.players())
            stayed.append(player.slot);
        QList<int> expected{0, 1, 2, 3};
        // With -1 nothing is removed, so all four slots must still be there.
        expected.removeOne(c.gone);
        EXPECT_EQ(stayed, expected) << c.command;
    }
}

}  // namespace
