// The map buttons and the query buttons: what the simulated server receives and when, and what
// they do to ReplyBuffer.
#include "console_rig.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

// Clicks the main window's buttons against a simulated server and compares the commands that
// arrive, with their times where the order of announcement and command matters. Received pairs a
// command with its arrival counted from the first request, which makes the expected lists
// independent of when the rig connected. The defaulted comparison lets whole lists be compared at
// once, and PrintTo makes a mismatch readable. Each case builds its own rig, so no window or
// server state passes between them.
struct Received {
    std::int64_t atMs;
    QString command;

    bool operator==(const Received&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Received.
void PrintTo(const Received& r, std::ostream* os) {
    *os << r.atMs << " " << r.command.toStdString();
}

// Each request with its arrival counted from the first one's.
std::vector<Received> received(const simserver::SimGameServer& server) {
    std::vector<Received> list;
    // front() may not be called on an empty list, so a server that received nothing gives an empty
    // result instead.
    const std::int64_t since = server.requests().empty() ? 0 : server.requests().front().atMs;
    for (const auto& request : server.requests())
        list.push_back({request.atMs - since, request.command});
    return list;
}

QString announce(const QString& text) {
    return QStringLiteral("Say ^7ReZ UV 9.1 ^4||^7 ") + text + QStringLiteral(" by ^4Admin");
}

TEST(CommandsServer, MapButtonsAnnounceThenSend) {
    struct Row {
        // A pointer to member lets the table name a button before any window exists; it is applied
        // to the window of the row's own rig.
        QPushButton* core::frmMain::*button;
        const char* command;
        const char* announcement;
    };
    const Row rows[] = {
        {&core::frmMain::cmdRestartMap, "map_restart", "Map restart"},
        {&core::frmMain::cmdFastRestartMap, "fast_restart", "Fast map restart"},
        {&core::frmMain::cmdMapRotate, "map_rotate", "Next map"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        simserver::SimGameServer& server = rig.openAsConnected();

        (main.*row.button)->click();
        rig.world.run(100);

        const std::vector<Received> expected = {
            {0, announce(QLatin1String(row.announcement))},
            {2000, QLatin1String(row.command)},
        };
        EXPECT_EQ(received(server), expected);
        // The announcement and the command each leave a divider followed by an opening bracket in
        // the console, hence two.
        EXPECT_EQ(main.console().text().count(QStringLiteral("----------------------\r\n[")), 2);
    }
}

TEST(CommandsServer, MapButtonWithoutAnnouncements) {
    ConsoleRig rig;
    // With this preference at "1" the command goes out alone, which the comparison with the
    // complete list of commands confirms.
    rig.world.setPref("Messages", "IngameMess", "1");
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();

    main.cmdRestartMap->click();
    rig.world.run(100);

    EXPECT_EQ(server.commands(), QStringList{"map_restart"});
}

TEST(CommandsServer, SecondAnnouncedClickInsideTheFirstWait) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    // Put on the clock before the first click, so that it falls at 1000 ms, between the first
    // announcement at 0 and its command at 2000.
    rig.world.clock.schedule(1000, [&main] { main.cmdMapRotate->click(); });

    main.cmdRestartMap->click();
    rig.world.run(5000);

    // Each announcement is one unit with its command: the second click's goes after the first's
    // command, so the server ends on the last click.
    const std::vector<Received> expected = {
        {0, announce("Map restart")},
        {2000, "map_restart"},
        {2600, announce("Next map")},
        {4600, "map_rotate"},
    };
    // The second announcement comes 600 ms after the first command, although its click was at
    // 1000. Its own command then keeps the usual distance of 2000 ms and arrives at 4600.
    EXPECT_EQ(received(server), expected);
}

TEST(CommandsServer, QueryButtonsEmptyReplyBufferFirst) {
    struct Row {
        QPushButton* core::frmMain::*button;
        const char* command;
    };
    const Row rows[] = {
        {&core::frmMain::cmdServerInfo, "serverinfo"},
        {&core::frmMain::cmdStatus, "status"},
        {&core::frmMain::cmdSystemInfo, "systeminfo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        simserver::SimGameServer& server = rig.openAsConnected();
        main.ReplyBuffer().append(QStringLiteral("an earlier reply"));
        main.console().append(QStringLiteral("shown before"));

        (main.*row.button)->click();
        // Checked before the clock runs on, so the buffer has to be emptied by the click itself
        // and not by the arriving reply.
        EXPECT_TRUE(main.ReplyBuffer().isEmpty());
        rig.world.run(200);

        EXPECT_EQ(server.commands(), QStringList{QLatin1String(row.command)});
        EXPECT_FALSE(main.ReplyBuffer().text().contains(QStringLiteral("an earlier reply")));
        // The console, unlike the buffer, keeps its earlier text.
        EXPECT_TRUE(main.console().text().startsWith(QStringLiteral("shown before")));
    }
}

TEST(CommandsServer, NotConnectedGivesTheBoxForEachSend) {
    // The rig is loaded without openAsConnected, so the sends find no connection.
    ConsoleRig rig;
    core::frmMain& main = rig.load();

    main.cmdFastRestartMap->click();
    main.cmdStatus->click();

    // One for the announced unit, one for the query.
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList(2, QStringLiteral("You are not connected to a server!")));
}

}  // namespace
