// The simulated servers' console: setting cvars, status rows, listings, map changes, kicks and
// the PunkBuster lists, as the program's parsers will read them.
#include "rcon_exchange.h"

#include <gtest/gtest.h>

using simserver::Game;
using simserver::Player;
using simserver::SimGameServer;
using simtest::Console;

namespace {

// The fourth group, six dashes, is the guid column. CoD4 prints guids of 32 characters, so its
// rule line cannot be this one.
const QString kRuleLine = QStringLiteral(
    "--- ----- ---- ------ --------------- ------- --------------------- ----- -----");

// Fills in only what the status and PunkBuster rows print. Fields left alone keep the defaults of
// Player, and every player made here shares one address, so tests must tell them apart by slot or
// name.
Player player(int slot, const QString& name, const QString& guid) {
    Player p;
    p.slot = slot;
    p.name = name;
    p.score = 12;
    p.ping = 48;
    p.guid = guid;
    p.address = QStringLiteral("192.168.1.20:28960");
    p.qport = 4321;
    return p;
}

TEST(SimGameServerCvars, EveryWayOfSettingReadsBack) {
    // Quotes are stripped, but a semicolon and doubled blanks inside them survive. Without quotes
    // the remaining words are joined into one value. A cvar that exists can be set by its bare
    // name in any case, while scr_custom is created by set, seta or sets.
    const struct {
        const char* command;
        const char* name;
        const char* value;
    } rows[] = {
        {"sv_hostname My Server", "sv_hostname", "My Server"},
        {"sv_hostname \"^1Quoted;  Name\"", "sv_hostname", "^1Quoted;  Name"},
        {"g_password \"\"", "g_password", ""},
        {"set scr_custom 5", "scr_custom", "5"},
        {"seta scr_custom two words", "scr_custom", "two words"},
        {"sets scr_custom 7", "scr_custom", "7"},
        {"SV_MAXPING 250", "sv_maxPing", "250"},
    };
    for (const auto& row : rows) {
        // A new server for each row, so that a value read back cannot be left over from the row
        // before.
        SimGameServer server(Game::CoD, QStringLiteral("pw"));
        Console console(server);
        // Setting a cvar says nothing. A null text compares equal to an empty one in Qt, so this
        // holds both for no datagram and for a print without text.
        EXPECT_EQ(console(QString::fromLatin1(row.command)), QString()) << row.command;
        EXPECT_EQ(server.cvar(QString::fromLatin1(row.name)), QString::fromLatin1(row.value))
            << row.command;
    }
}

// The value given at creation, 5, stays the default after the cvar is changed to 6. The second
// command needs no set, since the cvar exists by then.
TEST(SimGameServerCvars, NewCvarDefaultsToItsFirstValue) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    Console console(server);
    console(QStringLiteral("set scr_custom 5"));
    console(QStringLiteral("scr_custom 6"));
    EXPECT_EQ(console(QStringLiteral("scr_custom")),
              QStringLiteral("\"scr_custom\" is: \"6^7\" default: \"5^7\"\n"));
}

TEST(SimGameServerCvars, ConsoleRulesOfReadOnlyLatchedAndUsage) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    Console console(server);
    EXPECT_EQ(console(QStringLiteral("gamename Call of Duty 5")),
              QStringLiteral("gamename is read only.\n"));
    // The refusal must also leave the value untouched, not just print the message.
    EXPECT_EQ(server.cvar(QStringLiteral("gamename")), QStringLiteral("Call of Duty 4"));
    EXPECT_EQ(console(QStringLiteral("set")), QStringLiteral("usage: set <variable> <value>\n"));

    // A latched cvar keeps its old value until the next map load: 18 waits while 24 is still in
    // force, and a query shows both. The map_restart below is what moves 18 into place, so it has
    // to come before the last check.
    EXPECT_EQ(console(QStringLiteral("sv_maxclients 18")),
              QStringLiteral("sv_maxclients will be changed upon restarting.\n"));
    EXPECT_EQ(console(QStringLiteral("sv_maxclients")),
              QStringLiteral("\"sv_maxclients\" is: \"24^7\" default: \"24^7\"\n"
                             "  latched: \"18^7\"\n"
                             "  Domain is any integer from -2147483648 to 2147483647\n"));
    console(QStringLiteral("map_restart"));
    EXPECT_EQ(server.cvar(QStringLiteral("sv_maxclients")), QStringLiteral("18"));
}

// setCvar is the way in for the server itself and for test setup, so the read-only rule of the
// console does not apply to it. Names are still looked up without regard to case.
TEST(SimGameServerCvars, EngineSetsPastTheConsoleRules) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setCvar(QStringLiteral("gamename"), QStringLiteral("Call of Duty 5"));
    EXPECT_EQ(server.cvar(QStringLiteral("GAMENAME")), QStringLiteral("Call of Duty 5"));
    EXPECT_FALSE(server.hasCvar(QStringLiteral("nosuchcvar")));
}

TEST(SimGameServerCvars, ChangedRconPasswordTakesEffect) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    Console console(server);
    // The command itself is accepted under the old password. The change counts from the next
    // request on, which this console still sends with pw and so has refused.
    console(QStringLiteral("rcon_password newpw"));
    EXPECT_EQ(console(QStringLiteral("status")), QStringLiteral("Invalid password.\n"));
    Console renewed(server, QStringLiteral("newpw"));
    EXPECT_FALSE(renewed(QStringLiteral("status")).startsWith(u"Invalid"));
}

TEST(SimGameServerCvars, SemicolonsAndLineBreaksSplitCommandsButNotInsideQuotes) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    Console console(server);
    console(QStringLiteral("say \"a;b\"; g_password x\nsv_hostname y // comment"));
    // The commands are recorded as they were split: the blank after the semicolon and the trailing
    // // comment are still there. The comment is dropped only when the command runs, which is why
    // sv_hostname ends up as y alone.
    EXPECT_EQ(server.executed(),
              (QStringList{QStringLiteral("say \"a;b\""), QStringLiteral(" g_password x"),
                           QStringLiteral("sv_hostname y // comment")}));
    EXPECT_EQ(server.cvar(QStringLiteral("g_password")), QStringLiteral("x"));
    EXPECT_EQ(server.cvar(QStringLiteral("sv_hostname")), QStringLiteral("y"));
}

TEST(SimGameServerCvars, ServerinfoListsKeysPaddedToTwenty) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    // Sets a password so that pswrd has something to report. The listing may show the flag 1 but
    // never the password itself, as the last check demands.
    server.setCvar(QStringLiteral("g_password"), QStringLiteral("secret"));
    Console console(server);
    const QString text = console(QStringLiteral("serverinfo"));
    EXPECT_TRUE(text.startsWith(u"Server info settings:\n"));
    // The key is padded to 20 columns: sv_hostname has 11 characters, so 9 blanks follow it.
    EXPECT_TRUE(text.contains(u"\nsv_hostname         CoD2Host\n"));
    EXPECT_TRUE(text.contains(u"\ngamename            Call of Duty 2\n"));
    EXPECT_TRUE(text.contains(u"\npswrd               1\n"));
    EXPECT_FALSE(text.contains(u"secret"));
}

struct StatusCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, as
    // GoogleTest requires.
    const char* name;
    Game game;
    QList<Player> players;
    // Everything after the rule line, including the empty line that ends the listing. With no
    // players that empty line is all there is.
    const char* expectedRows;
};

class StatusPerGame : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusPerGame, ListsEveryPlayerInTheGamesColumns) {
    SimGameServer server(GetParam().game, QStringLiteral("pw"));
    server.setPlayers(GetParam().players);
    Console console(server);
    const QString text = console(QStringLiteral("status"));
    const QString map = server.cvar(QStringLiteral("mapname"));
    // The rule line is found by its first dashes, not by its full text, because its width differs
    // between games.
    const qsizetype rule = text.indexOf(u"\n---");
    ASSERT_GT(rule, 0);
    // The match begins at the line feed before the dashes, so the search resumes one further on.
    // Otherwise it would find that same line feed and take the rule line for a player row.
    const qsizetype rows = text.indexOf(u'\n', rule + 1) + 1;
    EXPECT_TRUE(text.startsWith(QStringLiteral("map: %1\nnum score ping guid ").arg(map)));
    EXPECT_EQ(text.mid(rows), QString::fromLatin1(GetParam().expectedRows));
}

// Names are padded to 15 visible characters, colour codes not counted: The ^2Big^7 One shows 11
// characters and gets 4 blanks, 12 Monkeys shows 10 and gets 5, before the next column. The
// players of the second CoD2 row set are given as slots 7 and 2 and must come out as 2 and 7, and
// an empty guid prints as 0.
INSTANTIATE_TEST_SUITE_P(
    Games, StatusPerGame,
    testing::Values(
        StatusCase{"CoDEmpty", Game::CoD, {}, "\n"},
        StatusCase{"CoD",
                   Game::CoD,
                   {player(3, QStringLiteral("^1Bob^7"), QStringLiteral("123456"))},
                   "  3    12   48 123456 ^1Bob^7                   0 192.168.1.20:28960     "
                   "4321 25000\n\n"},
        StatusCase{"CoD2NameWithBlanksInSlotOrder",
                   Game::CoD2,
                   {player(7, QStringLiteral("12 Monkeys"), QString()),
                    player(2, QStringLiteral("The ^2Big^7 One"), QStringLiteral("42"))},
                   "  2    12   48 42     The ^2Big^7 One^7           0 192.168.1.20:28960     "
                   "4321 25000\n"
                   "  7    12   48 0      12 Monkeys^7            0 192.168.1.20:28960     "
                   "4321 25000\n\n"},
        StatusCase{"CoD4",
                   Game::CoD4,
                   {player(0, QStringLiteral("Sniper"),
                           QStringLiteral("0123456789abcdef0123456789abcdef"))},
                   "  0    12   48 0123456789abcdef0123456789abcdef Sniper^7                0 "
                   "192.168.1.20:28960     4321 25000\n\n"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(SimGameServerStatus, RuleLineIsTheProgramsOnTheFirstThreeGames) {
    for (Game game : {Game::CoD, Game::CoDUO, Game::CoD2, Game::CoD4}) {
        SimGameServer server(game, QStringLiteral("pw"));
        // execute runs the command without an rcon request, so no password or throttle is
        // involved. The added line feed makes sure that the rule line ends where expected and is
        // not just the start of a wider one.
        const bool found = server.execute(QStringLiteral("status")).contains(kRuleLine + u'\n');
        EXPECT_EQ(found, game != Game::CoD4) << simserver::gameTag(game).toStdString();
    }
}

// Names count from 1 and slots from 0, so the player at index 2 is Player3 in slot 2.
TEST(SimGameServerStatus, GeneratedPlayersAreDistinct) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setPlayerCount(3);
    ASSERT_EQ(server.players().size(), 3);
    EXPECT_EQ(server.players()[2].name, QStringLiteral("Player3"));
    EXPECT_EQ(server.players()[2].slot, 2);
    EXPECT_EQ(server.players()[2].guid.size(), 32);
    EXPECT_NE(server.players()[0].address, server.players()[1].address);
}

TEST(SimGameServerFiles, DirListsTheFolderFilteredByExtension) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    // The extension is matched without regard to case, so MP_CUSTOM.BSP is listed and readme.txt
    // is not. Files come out in the order they were added, with their own spelling.
    server.setFiles(QStringLiteral("maps/mp"),
                    {QStringLiteral("mp_harbor.bsp"), QStringLiteral("MP_CUSTOM.BSP"),
                     QStringLiteral("readme.txt")});
    // A name Linux allows, which reads as a refusal.
    server.addFile(QStringLiteral("maps/mp/usage: x.bsp"));
    Console console(server);
    EXPECT_EQ(console(QStringLiteral("dir maps/mp bsp")),
              QStringLiteral("Directory of maps/mp bsp\n---------------\nmp_harbor.bsp\n"
                             "MP_CUSTOM.BSP\nusage: x.bsp\n"));
    // An unknown folder is no error: the reply is the two header lines with nothing under them,
    // the same as for a folder without matching files.
    EXPECT_EQ(console(QStringLiteral("dir maps/none bsp")),
              QStringLiteral("Directory of maps/none bsp\n---------------\n"));
    EXPECT_EQ(console(QStringLiteral("dir")),
              QStringLiteral("usage: dir <directory> [extension]\n"));
}

TEST(SimGameServerFiles, StockContentPerGame) {
    SimGameServer cod2(Game::CoD2, QStringLiteral("pw"));
    Console console2(cod2);
    const QString maps = console2(QStringLiteral("dir maps/mp d3dbsp"));
    EXPECT_TRUE(maps.contains(u"\nmp_toujane.d3dbsp\n"));
    // Two header lines and 15 maps, each ended by a line feed.
    EXPECT_EQ(maps.count(u'\n'), 2 + 15);
    EXPECT_TRUE(console2(QStringLiteral("dir / cfg")).contains(u"\nserver.cfg\n"));
    // A name without an extension gets .cfg added, and the reply names the file actually looked
    // for.
    EXPECT_EQ(console2(QStringLiteral("exec server")), QStringLiteral("execing server.cfg\n"));
    EXPECT_EQ(console2(QStringLiteral("exec nothere.cfg")),
              QStringLiteral("couldn't exec nothere.cfg\n"));

    SimGameServer cod4(Game::CoD4, QStringLiteral("pw"));
    Console console4(cod4);
    // CoD4 lists no map files here, although its map command does load stock maps such as mp_bog.
    EXPECT_EQ(console4(QStringLiteral("dir maps/mp d3dbsp")),
              QStringLiteral("Directory of maps/mp d3dbsp\n---------------\n"));
}

TEST(SimGameServerMaps, MapLoadsKnownMapsOnly) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    Console console(server);
    EXPECT_EQ(console(QStringLiteral("map mp_nowhere")),
              QStringLiteral("Can't find map maps/mp/mp_nowhere.bsp\n"));
    // A failed map command must leave the server on the map it started with.
    EXPECT_EQ(server.cvar(QStringLiteral("mapname")), QStringLiteral("mp_harbor"));
    EXPECT_EQ(console(QStringLiteral("devmap mp_depot")), QString());
    EXPECT_EQ(server.cvar(QStringLiteral("mapname")), QStringLiteral("mp_depot"));
    // devmap differs from map in that it turns cheats on.
    EXPECT_EQ(server.cvar(QStringLiteral("sv_cheats")), QStringLiteral("1"));
    EXPECT_EQ(console(QStringLiteral("mapname mp_ship")),
              QStringLiteral("mapname is read only.\n"));

    SimGameServer cod4(Game::CoD4, QStringLiteral("pw"));
    Console console4(cod4);
    EXPECT_EQ(console4(QStringLiteral("map mp_bog")), QString());
    EXPECT_EQ(cod4.cvar(QStringLiteral("mapname")), QStringLiteral("mp_bog"));
}

TEST(SimGameServerMaps, MapRotateWalksTheRotationAndStartsOver) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    // A gametype entry holds for the maps after it until another one comes, so sab also applies to
    // mp_bog.
    server.setCvar(QStringLiteral("sv_maprotation"),
                   QStringLiteral("gametype sab map mp_strike map mp_bog"));
    Console console(server);
    // Map and game type after each map_rotate. The third step is past the end of the rotation and
    // begins again with its first entry.
    const char* expected[][2] = {{"mp_strike", "sab"}, {"mp_bog", "sab"}, {"mp_strike", "sab"}};
    for (const auto& step : expected) {
        console(QStringLiteral("map_rotate"));
        EXPECT_EQ(server.cvar(QStringLiteral("mapname")), QString::fromLatin1(step[0]));
        EXPECT_EQ(server.cvar(QStringLiteral("g_gametype")), QString::fromLatin1(step[1]));
    }
}

TEST(SimGameServerPlayers, KicksBansAndTheirComplaints) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    // Ann says goodbye as she goes, as the engine's bots do: on a line of its own, as chat.
    Player ann = player(3, QStringLiteral("Ann"), QString());
    ann.farewell = QStringLiteral("Time to call it a night.");
    server.setPlayers({player(0, QStringLiteral("^1Bob^7"), QString()), ann,
                       player(5, QStringLiteral("Eve"), QString()),
                       player(6, QStringLiteral("Max"), QString())});
    Console console(server);
    // The steps share one server and depend on their order. The second clientkick 3 fails because
    // the first has removed Ann, and Max has to be told something before he is banned. Slot 99 is
    // out of range, slot 4 is valid but empty, and x is no number, each with its own complaint.
    const struct {
        const char* command;
        const char* reply;
    } steps[] = {
        {"kick nobody", "Player nobody is not on the server\n"},
        {"kick bob", ""},
        {"clientkick \"3\"", "Ann^7\x19: Time to call it a night.\n"},
        {"clientkick 3", "Client 3 is not active\n"},
        {"clientkick 99", "Bad client slot: 99\n"},
        {"clientkick x", "Bad slot number: x\n"},
        {"clientkick", "Usage: clientkick <clientnum>\n"},
        {"banClient 5", ""},
        {"tell 6 \"hi there\"", ""},
        {"tell 4 hi", "Client 4 is not active\n"},
        {"banUser Max", ""},
    };
    for (const auto& step : steps)
        EXPECT_EQ(console(QString::fromLatin1(step.command)), QString::fromLatin1(step.reply))
            << step.command;
    // Kick, clientkick, banClient and banUser have each removed one of the four.
    EXPECT_TRUE(server.players().isEmpty());
    // Only the two ban commands leave a name behind; Bob and Ann were just kicked. banClient takes
    // a slot but records the player's name, which is what unbanUser then asks for.
    EXPECT_EQ(server.bannedNames(), (QStringList{QStringLiteral("Eve"), QStringLiteral("Max")}));
    console(QStringLiteral("unbanUser \"Eve\""));
    EXPECT_EQ(server.bannedNames(), QStringList{QStringLiteral("Max")});
}

TEST(SimGameServerPlayers, KickAllEmptiesTheServer) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    server.setPlayerCount(4);
    Console console(server);
    // Here all is a keyword and not looked up as a player's name.
    console(QStringLiteral("kick all"));
    EXPECT_TRUE(server.players().isEmpty());
}

TEST(SimGameServerPunkBuster, PlayerListInTheLayoutThePbWindowReads) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setPlayers({player(0, QStringLiteral("Big Bad Wolf"),
                              QStringLiteral("0123456789abcdef0123456789abcdef"))});
    Console console(server);
    const QStringList lines = console(QStringLiteral("pb_sv_plist")).split(u'\n');
    // Header, one player, end line, and the empty piece that split leaves after the last line
    // feed.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 111);
    EXPECT_TRUE(lines[0].startsWith(u"PunkBuster Server: Player List: [Slot #] [GUID]"));
    QString row = lines[1];
    // The columns are padded with blanks, so runs are reduced to one before the row is split. One
    // pass is not enough: five blanks become three, then two, then one.
    while (row.contains(u"  "))
        row.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QStringList words = row.split(u' ');
    // The name holds two blanks and so takes the last three words, 10 to 12; that is why it is
    // joined again below.
    ASSERT_EQ(words.size(), 13);
    // PunkBuster counts slots from 1, so client 0 is its slot 1.
    EXPECT_EQ(words[2], QStringLiteral("1"));
    EXPECT_EQ(words[3], QStringLiteral("0123456789abcdef0123456789abcdef(VALID)"));
    EXPECT_EQ(words[4], QStringLiteral("192.168.1.20:28960"));
    EXPECT_EQ(words[5], QStringLiteral("OK"));
    EXPECT_EQ(words.mid(10).join(u' '), QStringLiteral("\"Big Bad Wolf\""));
    EXPECT_EQ(lines[2], QStringLiteral("PunkBuster Server: End of Player List (1 Players)"));
}

TEST(SimGameServerPunkBuster, ColouredLinesAndTheLayoutWithoutOsColumn) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setPlayers(
        {player(0, QStringLiteral("Ann"), QStringLiteral("0123456789abcdef0123456789abcdef"))});
    // The first value is put before every PunkBuster line, the second leaves out the OS column.
    // Between the status OK and the name there are now three values, where the default layout has
    // four.
    server.setPunkBusterLayout({QStringLiteral("^3"), false});
    Console console(server);
    EXPECT_EQ(console(QStringLiteral("pb_sv_plist")),
              QStringLiteral("^3PunkBuster Server: Player List: [Slot #] [GUID] [Address] [Status] "
                             "[Power] [Auth Rate] [Recent SS] [Name]\n"
                             "^3PunkBuster Server: 1  0123456789abcdef0123456789abcdef(VALID) "
                             "192.168.1.20:28960 OK   1 5.0 0 \"Ann\"\n"
                             "^3PunkBuster Server: End of Player List (1 Players)\n"));
    EXPECT_EQ(console(QStringLiteral("pb_sv_BadName 30 x")),
              QStringLiteral("^3PunkBuster Server: Bad Name #1 added\n"));
}

TEST(SimGameServerPunkBuster, BadNamesKeepTheirNumbersWhenDeleted) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    Console console(server);
    console(QStringLiteral("pb_sv_BadName 60 idiot"));
    console(QStringLiteral("pb_sv_BadName 0 bad word"));
    // Deleting does not close the gap: entry 1 stays in the list as *DELETED* with its grace reset
    // from 60 to 0, entry 2 keeps its number, and the closing count still includes both.
    EXPECT_EQ(console(QStringLiteral("pb_sv_BadNameDel 1")),
              QStringLiteral("PunkBuster Server: Bad Name #1 deleted\n"));
    EXPECT_EQ(console(QStringLiteral("pb_sv_badnamelist")),
              QStringLiteral("PunkBuster Server: Slot: Grace Filter\n"
                             "PunkBuster Server: 1:  0 *DELETED*\n"
                             "PunkBuster Server: 2:  0 \"bad word\"\n"
                             "PunkBuster Server: End of Bad Name List (2 Entries)\n"));
}

TEST(SimGameServerPunkBuster, KickByPbSlotAndUnknownWhenPunkBusterIsOff) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    server.setPlayers({player(2, QStringLiteral("Ann"), QString())});
    Console console(server);
    // PunkBuster slot 3 is client 2. The reply repeats the reason and the minutes but not the
    // private text after the bar.
    EXPECT_EQ(console(QStringLiteral("pb_sv_kick \"3\" 2 \"camping\" | \"private\"")),
              QStringLiteral("PunkBuster Server: Kick Command Issued (camping) for 2 minutes: 3 "
                             "Ann\n"));
    EXPECT_TRUE(server.players().isEmpty());
    EXPECT_EQ(console(QStringLiteral("PB_SV_AutoSs 1")),
              QStringLiteral("PunkBuster Server: PB_SV_AutoSs set to 1\n"));
    // The reply may confirm the new entry but must not repeat its password.
    EXPECT_FALSE(
        console(QStringLiteral("pb_sv_uconadd 3 1.2.3.4:28960 login secret")).contains(u"secret"));

    // With PunkBuster off, its commands are as unknown to the console as any mistyped word.
    server.setCvar(QStringLiteral("sv_punkbuster"), QStringLiteral("0"));
    EXPECT_EQ(console(QStringLiteral("pb_sv_plist")),
              QStringLiteral("Unknown command \"pb_sv_plist\"\n"));
}

}  // namespace
