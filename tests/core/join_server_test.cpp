// Join game > Join Server against simulated servers: the client's argument list for each game
// on a public and a private server, the say line and the waits, the tray, the values refused
// on the client's command line, and the boxes when the client is missing or will not start.
#include "join_update_rig.h"

#include "core/services/tray_menu.h"
#include "support/settle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

namespace {

using simserver::Game;

// The join goes on after the item's handler has returned, once the private-slot password's
// reply has come: until the main window's chain has ended (or the window has gone).
void Joined(JoinUpdateRig& rig, core::frmMain& main, TestPlace where = TestPlace::here()) {
    // The QPointer turns null if the window is destroyed while the chain is running, so the wait
    // can end without touching a dead window.
    SettleChains(rig.world.clock, QPointer<const ui::Form>(&main), where);
}

// Ties a simulated game to the preference key of its client folder, the client's program name and
// the option that carries the rcon password.
struct GameRow {
    Game game;
    const char* key;
    const char* program;
    const char* rconOption;
};

// The option's spelling differs by game: no underscore for the first two, an underscore for CoD2
// and CoD4.
const GameRow kGames[] = {
    {Game::CoD, "JoinGame", "CoDMP.exe", "+rconpassword"},
    {Game::CoDUO, "JoinGameUO", "CoDUOMP.exe", "+rconpassword"},
    {Game::CoD2, "JoinGame2", "CoD2MP_s.exe", "+rcon_password"},
    {Game::CoD4, "JoinGame4", "iw3mp.exe", "+rcon_password"},
};

TEST(JoinServer, ClientArgumentsForEachGameOnPublicAndPrivateServers) {
    enum class Server { Public, Private, PublicWithoutReply };
    const std::pair<Server, const char*> servers[] = {
        {Server::Public, "public"},
        {Server::Private, "private"},
        {Server::PublicWithoutReply, "public, no reply to the private-slot query"},
    };
    // Four games on three kinds of server make twelve joins, each in a rig of its own so that no
    // start or command carries over.
    for (const GameRow& game : kGames) {
        for (const auto& [server, serverName] : servers) {
            SCOPED_TRACE(std::string(game.program) + ", " + serverName);
            JoinUpdateRig rig;
            // With the say line off, the private-slot query is the only command the server should
            // receive, which the check on its commands relies on.
            rig.setPref("GameSettings", "MessageJoin", "0");
            core::frmMain& main = rig.loadAttached();
            const QString folder = rig.installClient(game.key, game.program);
            simserver::SimGameServer& sim =
                rig.openAsConnected(game.game, server == Server::Private ? "secret" : QString());
            // Set on the private server as well, so that a start with "secret" shows the game
            // password winning over the slot password.
            sim.setCvar("sv_privatePassword", "slots");
            // A server that does not answer must not stop the join; it only leaves the password
            // empty.
            sim.setSilent(server == Server::PublicWithoutReply);

            main.mnuJoinGameJoinServer->trigger();
            Joined(rig, main);

            // The game password comes first, then the slot password from the server's reply, then
            // nothing.
            const QString password = server == Server::Private  ? QStringLiteral("secret")
                                     : server == Server::Public ? QStringLiteral("slots")
                                                                : QString();
            ASSERT_EQ(rig.launcher.starts.size(), 1u);
            const auto& start = rig.launcher.starts[0];
            EXPECT_EQ(start.program, folder + game.program);
            EXPECT_EQ(start.workingDir, folder);
            // An empty password stays in the list as an empty element, so there are always eight
            // arguments and the rcon option is never taken for the password.
            EXPECT_EQ(start.args, QStringList({"-console", "-game", "+connect", "127.0.0.1:28960",
                                               "+password", password, game.rconOption, "pw"}));
            // Joined with blanks, the line the clients have always been given; an empty
            // password leaves two blanks in a row.
            EXPECT_EQ(start.args.join(u' '), "-console -game +connect 127.0.0.1:28960 +password " +
                                                 password + " " + game.rconOption + " pw");
            // Asked on a private server too.
            EXPECT_EQ(sim.commands(), QStringList{"sv_privatePassword"});
            // A query left without a reply is not reported to the admin.
            EXPECT_EQ(rig.world.dialogs.shown().size(), 0u);
        }
    }
}

TEST(JoinServer, SayLineThenTheQueryThenTheClientAfterThreeSeconds) {
    JoinUpdateRig rig;
    rig.setPref("GameSettings", "MessageJoin", "1");
    // Keeps the window out of the tray, which the visibility check at the end depends on.
    rig.setPref("GameSettings", "BringToTray", "0");
    core::frmMain& main = rig.loadAttached();
    rig.installClient("JoinGame2", "CoD2MP_s.exe");
    simserver::SimGameServer& sim = rig.openAsConnected(Game::CoD2);
    const std::int64_t clickedAt = rig.world.clock.nowMs();

    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    ASSERT_EQ(sim.requests().size(), 2u);
    EXPECT_EQ(sim.requests()[0].command, "Say Admin is joining the server via ^4ReZ UV ^79.1");
    EXPECT_EQ(sim.requests()[1].command, "sv_privatePassword");
    // The times come from the simulated clock, so the gap can be compared exactly.
    EXPECT_EQ(sim.requests()[1].atMs - sim.requests()[0].atMs, 1000);
    EXPECT_EQ(rig.launcher.starts.size(), 1u);
    // Measured from the click to the end of the chain: the 1000 ms between the two commands are
    // part of these 3000.
    EXPECT_EQ(rig.world.clock.nowMs() - clickedAt, 3000);
    EXPECT_TRUE(main.isVisible());
}

TEST(JoinServer, OnlyTheFlagsSetToOneAct) {
    // Only the text "1" switches a flag on; "yes" counts as off, just like "0" and an empty value.
    const struct {
        const char* name;
        const char* value;
        bool on;
    } rows[] = {{"1", "1", true}, {"0", "0", false}, {"empty", "", false}, {"yes", "yes", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        JoinUpdateRig rig;
        // Both flags get the row's value, so each row checks the tray and the say line together.
        rig.setPref("GameSettings", "BringToTray", row.value);
        rig.setPref("GameSettings", "MessageJoin", row.value);
        core::frmMain& main = rig.loadAttached();
        rig.installClient("JoinGame4", "iw3mp.exe");
        simserver::SimGameServer& sim = rig.openAsConnected(Game::CoD4);

        main.mnuJoinGameJoinServer->trigger();
        Joined(rig, main);

        EXPECT_EQ(!main.isVisible(), row.on);
        EXPECT_EQ(main.trayMenu().mainTag(), row.on ? "WINDOWCLOSED" : "WINDOWOPEN");
        // Two commands are the say line and the query; with the flag off only the query is left.
        EXPECT_EQ(sim.commands().size(), row.on ? 2 : 1);
        // The flags change what happens around the join, not whether the client starts.
        EXPECT_EQ(rig.launcher.starts.size(), 1u);
    }
}

TEST(JoinServer, BringToTrayWithoutATrayMinimises) {
    JoinUpdateRig rig;
    // Done before the main window is loaded, so that it finds no tray from the start.
    rig.tray.setAvailable(false);
    rig.setPref("GameSettings", "BringToTray", "1");
    core::frmMain& main = rig.loadAttached();

    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    // Qt still counts a minimised window as visible, so both checks hold together. Hiding it
    // without a tray icon would leave nothing to bring it back with.
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMinimized());
}

TEST(JoinServer, NotConnectedStartsNothing) {
    JoinUpdateRig rig;
    rig.setPref("GameSettings", "MessageJoin", "1");
    rig.setPref("GameSettings", "BringToTray", "1");
    core::frmMain& main = rig.loadAttached();
    // The client is in place, so a missing program cannot be the reason that nothing starts.
    rig.installClient("JoinGame", "CoDMP.exe");

    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    // The say line and the query each meet the not-connected box.
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList({"You are not connected to a server!",
                                                         "You are not connected to a server!"}));
    EXPECT_TRUE(rig.launcher.starts.empty());
    // The window goes to the tray even though the join comes to nothing.
    EXPECT_FALSE(main.isVisible());
}

TEST(JoinServer, ValuesTheClientWouldRunAsCommandsStartNothing) {
    enum class Field { GamePassword, PrivateSlot, Rcon, Address, Port };
    // The clients read a plus on their command line as the start of a new command, so "a+quit" as
    // a password would also carry "quit". Each row spoils one value, and named is what the box
    // should call it.
    const struct {
        const char* name;
        Field field;
        QString value;
        const char* named;
    } rows[] = {
        {"blank in the game password", Field::GamePassword, "my pass", "game password"},
        {"plus in the game password", Field::GamePassword, "a+quit", "game password"},
        {"semicolon in the game password", Field::GamePassword, "a;quit", "game password"},
        {"quote in the game password", Field::GamePassword, "a\"b", "game password"},
        {"tab in the game password", Field::GamePassword, "a\tb", "game password"},
        {"plus in the private-slot password", Field::PrivateSlot, "x+exec",
         "private-slot password"},
        {"blank in the rcon password", Field::Rcon, "p w", "rcon password"},
        {"plus in the address", Field::Address, "127.0.0.1+quit", "server address"},
        {"semicolon in the port", Field::Port, "28960;quit", "port"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        JoinUpdateRig rig;
        // Without the say line, the refusal is the only box expected.
        rig.setPref("GameSettings", "MessageJoin", "0");
        core::frmMain& main = rig.loadAttached();
        rig.installClient("JoinGame2", "CoD2MP_s.exe");
        // The game password is given to the server as it is opened; the other values are put in
        // place afterwards.
        simserver::SimGameServer& sim = rig.openAsConnected(
            Game::CoD2, row.field == Field::GamePassword ? row.value : QString());
        // This value reaches the client's arguments through the server's reply and not from a
        // field of the window, and it is held to the same rule.
        if (row.field == Field::PrivateSlot)
            sim.setCvar("sv_privatePassword", row.value);
        // Server and window get the same password, so the query is still accepted and the join
        // gets as far as the check of its values.
        if (row.field == Field::Rcon) {
            sim.setRconPassword(row.value);
            main.txtServerRCON->setText(row.value);
        }
        // Only the text field changes, after the connection has been opened.
        if (row.field == Field::Address)
            main.txtServerIP->setText(row.value);
        if (row.field == Field::Port)
            main.txtServerPORT->setText(row.value);

        main.mnuJoinGameJoinServer->trigger();
        Joined(rig, main);

        EXPECT_TRUE(rig.launcher.starts.empty());
        ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
        // Compared up to "holds", which is enough to show that the right value was blamed.
        EXPECT_TRUE(rig.world.dialogs.messages()[0].startsWith(
            "CoD2MP_s.exe was not started: the " + QLatin1String(row.named) + " holds"))
            << rig.world.dialogs.messages()[0].toStdString();
    }
}

TEST(JoinServer, AClientThatIsMissingOrWillNotStartGetsABox) {
    JoinUpdateRig rig;
    rig.setPref("GameSettings", "MessageJoin", "0");
    core::frmMain& main = rig.loadAttached();
    rig.openAsConnected(Game::CoD);
    // The folder is never created. It ends in a slash because the program name is put directly
    // after it.
    const QString folder = rig.world.services.folder.path("Games/Nowhere") + u'/';
    rig.setPref("Directory", "JoinGame", folder);

    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    EXPECT_TRUE(rig.launcher.starts.empty());
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList("CoDMP.exe was not found:\r\n" + QDir::toNativeSeparators(folder) +
                          "CoDMP.exe"));

    // Drops the first join's box, so that the count below covers the second join alone.
    rig.world.dialogs.clearShown();
    rig.installClient("JoinGame", "CoDMP.exe");
    // The launcher still records the attempt but reports that it failed.
    rig.launcher.result = false;
    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    // The first join never reached the launcher, so this one start is the failed attempt.
    EXPECT_EQ(rig.launcher.starts.size(), 1u);
    ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(rig.world.dialogs.messages()[0].startsWith("CoDMP.exe could not be started:"));
}

TEST(JoinServer, AWindowClosedDuringTheWaitsStartsNothing) {
    JoinUpdateRig rig;
    rig.setPref("GameSettings", "MessageJoin", "0");
    core::frmMain& main = rig.loadAttached();
    rig.installClient("JoinGame4", "iw3mp.exe");
    rig.openAsConnected(Game::CoD4);
    // Due 1500 ms from now on the same simulated clock that the join waits on, so the window goes
    // while the chain is still running.
    rig.world.clock.schedule(1500, [&rig] { rig.forms.unload(core::frmMain::kName); });

    // Taken before the click, because main refers to a destroyed window once the unload has run.
    const QPointer<core::frmMain> window(&main);

    main.mnuJoinGameJoinServer->trigger();
    Joined(rig, main);

    // Proves that the unload really took place; otherwise the missing start would say nothing
    // about a closed window.
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(rig.launcher.starts.empty());
}

}  // namespace
