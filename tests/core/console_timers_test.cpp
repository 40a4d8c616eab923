// The console timers: armed from the settings at the set intervals, what each tick does, and
// stopped again.
#include "console_rig.h"

#include "core/assembly/main_window_parts.h"

#include <gtest/gtest.h>

namespace {

// Sets the console timers from the settings, lets them tick on the simulated clock and stops them
// again. The first case calls the arming directly with different settings and game tags, the next
// measures the ticks, and a third reaches the same code through "/connect" and "/disconnect". The
// last leaves the window unconnected, where a status tick opens a message box.
TEST(ConsoleTimers, ArmedFromTheSettings) {
    // "1" switches a timer on, "0" off, and other values leave it as it was. Times are in seconds,
    // so "30" gives 30000 ms; "99" and "x" keep the old interval, while an empty time counts as 0.
    // An interval is only taken over when the timer is switched on, and with the tag "noco"
    // nothing changes at all.
    struct Row {
        const char* name;
        const char* gameTag;
        const char* clear;
        const char* clearTime;
        bool clearOn;
        int clearInterval;
        const char* status;
        const char* statusTime;
        bool statusOn;
        int statusInterval;
    };
    // Before each row both timers run at 5 s.
    const Row rows[] = {
        {"both on", "cod4", "1", "30", true, 30000, "1", "20", true, 20000},
        {"both off", "cod2", "0", "30", false, 5000, "0", "20", false, 5000},
        {"other values leave them", "cod", "yes", "30", true, 5000, "", "20", true, 5000},
        {"unreadable time keeps the interval", "coduo", "1", "99", true, 5000, "1", "x", true,
         5000},
        {"zero seconds", "cod4", "1", "0", true, 0, "1", "", true, 0},
        {"not connected", "noco", "1", "30", true, 5000, "0", "20", true, 5000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        main.setGameTag(QLatin1String(row.gameTag));
        for (platform::Timer* timer : {&main.tmrConsoleClear, &main.tmrConsoleStatus}) {
            // 5 s is an interval none of the rows asks for, so a timer left alone can be told from
            // one that was set.
            timer->setInterval(5000);
            timer->setEnabled(true);
        }
        rig.world.setPref("Console", "ConsoleClear", row.clear);
        rig.world.setPref("Console", "ConsoleClearTime", row.clearTime);
        rig.world.setPref("Console", "ConsoleStatus", row.status);
        rig.world.setPref("Console", "ConsoleStatusTime", row.statusTime);

        core::ArmConsoleTimers(main);

        EXPECT_EQ(main.tmrConsoleClear.enabled(), row.clearOn);
        EXPECT_EQ(main.tmrConsoleClear.interval(), row.clearInterval);
        EXPECT_EQ(main.tmrConsoleStatus.enabled(), row.statusOn);
        EXPECT_EQ(main.tmrConsoleStatus.interval(), row.statusInterval);

        core::StopConsoleTimers(main);
        EXPECT_FALSE(main.tmrConsoleClear.enabled());
        EXPECT_FALSE(main.tmrConsoleStatus.enabled());
    }
}

TEST(ConsoleTimers, TicksClearTheConsoleAndAskForStatus) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.world.setPref("Console", "ConsoleClearTime", "30");
    rig.world.setPref("Console", "ConsoleStatus", "1");
    rig.world.setPref("Console", "ConsoleStatusTime", "20");
    core::ArmConsoleTimers(main);
    // Stands for a reply still being waited for, which the clearing tick must not throw away.
    main.ReplyBuffer().append(QStringLiteral("awaited"));

    // One millisecond short of the first status tick at 20 s, so nothing may have been sent; the
    // next 100 ms take it past.
    rig.world.run(19999);
    EXPECT_TRUE(server.commands().isEmpty());
    rig.world.run(100);
    EXPECT_EQ(server.commands(), QStringList{"status"});
    EXPECT_TRUE(main.console().text().contains(QStringLiteral("] status\r\n")));

    // At 30 s the console goes, ReplyBuffer stays.
    rig.world.run(9800);
    EXPECT_FALSE(main.console().isEmpty());
    // The clock goes from 29.899 s to 30.099 s, across the clearing tick.
    rig.world.run(200);
    EXPECT_TRUE(main.console().isEmpty());
    EXPECT_TRUE(main.ReplyBuffer().text().startsWith(QStringLiteral("awaited")));

    // Now at 40.099 s, just after the second status tick.
    rig.world.run(10000);
    EXPECT_EQ(server.commands(), QStringList({"status", "status"}));
    // Never announced.
    EXPECT_EQ(server.commands().filter(QStringLiteral("Say")).size(), 0);

    core::StopConsoleTimers(main);
    // Long enough for three more status ticks, had the timer gone on.
    rig.world.run(60000);
    EXPECT_EQ(server.commands().size(), 2);
}

// The whole road as the program wires it: "/connect" and "/disconnect" run the connect
// sequence, whose last step arms the timers and whose Disconnect stops them.
TEST(ConsoleTimers, StartedByTheConnectSequenceAndStoppedByDisconnect) {
    ConsoleRig rig;
    // With true the hooks run the real connect sequence; by default they would only count.
    core::frmMain& main = rig.load(true);
    simserver::SimGameServer& server = rig.world.addServer(simserver::Game::CoD2, "pw");
    main.txtServerIP->setText(QStringLiteral("127.0.0.1"));
    main.txtServerPORT->setText(QStringLiteral("28960"));
    main.txtServerRCON->setText(QStringLiteral("pw"));
    main.txtServerNAME->setText(QStringLiteral("Admin"));
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.world.setPref("Console", "ConsoleClearTime", "45");
    rig.world.setPref("Console", "ConsoleStatus", "1");
    rig.world.setPref("Console", "ConsoleStatusTime", "25");

    rig.enter("/connect");
    // Connecting takes several steps on the clock. It is over when the window is enabled again and
    // the process timer has stopped, and the test gives it at most 20 simulated seconds.
    ASSERT_TRUE(rig.world.clock.runUntil(
        [&main] { return main.isEnabled() && !main.tmrConnectProcess.enabled(); }, 20000));
    ASSERT_EQ(main.GameTag(), "cod2");

    EXPECT_TRUE(main.tmrConsoleClear.enabled());
    EXPECT_EQ(main.tmrConsoleClear.interval(), 45000);
    EXPECT_TRUE(main.tmrConsoleStatus.enabled());
    EXPECT_EQ(main.tmrConsoleStatus.interval(), 25000);
    // Commands sent while connecting may already be in the list, so later checks count from here.
    const qsizetype before = server.commands().size();
    rig.world.run(25100);
    EXPECT_EQ(server.commands().mid(before), QStringList{"status"});

    rig.enter("/disconnect");
    EXPECT_FALSE(main.tmrConsoleClear.enabled());
    EXPECT_FALSE(main.tmrConsoleStatus.enabled());
    rig.world.run(60000);
    // The one status command from before and nothing else: the 60 s would have held two more ticks
    // of 25 s.
    EXPECT_EQ(server.commands().size(), before + 1);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

// The clock runs on while a box is open, so the timer ticks again inside its own handler. Without
// a guard there, boxes would pile up on each other.
TEST(ConsoleTimers, OneNotConnectedBoxAtATime) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    main.tmrConsoleStatus.setInterval(1000);
    main.tmrConsoleStatus.setEnabled(true);
    // Each box stays open 5 s while the timer goes on ticking.
    rig.world.dialogs.setHoldMs(5000);

    // The tick at 1 s opens a box that holds for 5 s, so this run returns at 6 s although only 1 s
    // was asked for.
    rig.world.run(1000);
    EXPECT_EQ(rig.world.dialogs.shown().size(), 1u);
    // Open from 1 s to 6 s; the ticks in between open nothing. The tick at 7 s opens the next.
    EXPECT_EQ(rig.world.clock.nowMs(), 6000);
    // From 6 s the run reaches past the tick at 7 s, the first one to find no box open.
    rig.world.run(1500);
    EXPECT_EQ(rig.world.dialogs.shown().size(), 2u);
    for (const QString& text : rig.world.dialogs.messages())
        EXPECT_EQ(text, "You are not connected to a server!");
}

}  // namespace
