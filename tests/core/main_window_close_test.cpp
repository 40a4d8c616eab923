// How the program ends or hides: the close box by [Settings] MainCloseButtonFunction, with and
// without a tray, File > Exit connected and not, and the one shutdown that every end runs.
#include "support/main_window_rig.h"

#include "core/services/tray_menu.h"
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using simserver::Game;

// Ends the main window by each route on virtual time and checks what is left behind: the quit
// count, the stored size, the tray icon, the child processes and the lines sent to the server. A
// case writes its preferences, loads the window, triggers the end, and checks at once, because
// close() and File > Exit return only when any wait for the UCON client is over. Anything meant to
// happen inside that wait therefore has to be scheduled before the end is triggered.
const QString kSettings = QStringLiteral("Settings");
const QString kCloseKey = QStringLiteral("MainCloseButtonFunction");
// The name after "Username:" has to match the one connect() types into txtServerNAME. The same
// text is expected in the console and as the server's one command.
const QString kDisconnectingSay =
    QStringLiteral("Say ReZ Uvelvane 9.1 ^4||^7 Username:^4 Admin ^7disconnecting. ^4||");

// What the close box led to: Hidden leaves the program in the tray, Minimised is the substitute
// when there is no tray to hide in, and Ended goes through the shutdown and quits.
enum class Outcome { Hidden, Minimised, Ended };

// Lives outside the test so that the capture-free hook can count into it; each row sets it back to
// zero before closing.
int g_replacements = 0;

// The window as a connected admin has it: fields filled, the channel open, a game found.
void connect(core::frmMain& main) {
    main.txtServerIP->setText("127.0.0.1");
    main.txtServerPORT->setText("28960");
    main.txtServerRCON->setText("pw");
    main.txtServerNAME->setText("Admin");
    main.UDPClient->open("127.0.0.1", 28960);
    // A window just loaded has the tag "noco". FileExitNotConnectedSendsNothing opens the same
    // channel without fields or tag, and no line goes out.
    main.setGameTag("cod4");
}

// Only the number 0 ends the program. A missing, empty, unreadable or different value acts like 1,
// so a damaged setting hides the window instead of quitting.
TEST(MainWindowClose, CloseBoxByTheSetting) {
    struct Row {
        const char* name;
        std::optional<QString> stored;
        bool tray;
        Outcome outcome;
    };
    const Row rows[] = {
        {"missing", std::nullopt, true, Outcome::Hidden},
        {"1", QStringLiteral("1"), true, Outcome::Hidden},
        {"empty", QString(), true, Outcome::Hidden},
        {"not a number", QStringLiteral("tray"), true, Outcome::Hidden},
        {"another number", QStringLiteral("2"), true, Outcome::Hidden},
        {"0", QStringLiteral("0"), true, Outcome::Ended},
        {"1 without a tray", QStringLiteral("1"), false, Outcome::Minimised},
        {"0 without a tray", QStringLiteral("0"), false, Outcome::Ended},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainWindowRig rig;
        rig.tray.setAvailable(row.tray);
        rig.setOrRemovePref(kSettings, kCloseKey, row.stored);
        rig.setPref(kSettings, "mWidth", "15000");
        rig.setPref(kSettings, "mHeight", "10005");
        core::frmMain& main = rig.load();
        // The resize is in pixels and the settings are in twips, 15 to the pixel: 15000 + 20 * 15
        // = 15300 and 10005 + 10 * 15 = 10155, the values expected after an end.
        main.resize(main.width() + 20, main.height() + 10);
        // Read before close(), which itself moves the virtual clock on by the wait.
        const std::int64_t closedAt = rig.world.clock.nowMs();
        g_replacements = 0;
        // Hooked only around the close, so that files replaced by the rig's setup or the load are
        // not counted. Only the Renamed step counts, which makes it one per finished replacement.
        platform::SetReplaceStepHook([](platform::ReplaceStep step) {
            g_replacements += step == platform::ReplaceStep::Renamed;
        });

        main.close();
        platform::SetReplaceStepHook(nullptr);

        switch (row.outcome) {
            case Outcome::Hidden:
                EXPECT_FALSE(main.isVisible());
                EXPECT_EQ(main.trayMenu().mainTag(), "WINDOWCLOSED");
                EXPECT_EQ(main.trayMenu().mainWindowStatusCaption(), "Show Window");
                break;
            case Outcome::Minimised:
                EXPECT_TRUE(main.isVisible());
                EXPECT_TRUE(main.isMinimized());
                EXPECT_EQ(main.trayMenu().mainTag(), "WINDOWOPEN");
                break;
            case Outcome::Ended:
                EXPECT_EQ(rig.quits, 1);
                // The UCON client's second: the program ends a second after the click.
                EXPECT_EQ(rig.quitAtMs - closedAt, 1000);
                EXPECT_EQ(rig.pref(kSettings, "mWidth"), "15300");
                EXPECT_EQ(rig.pref(kSettings, "mHeight"), "10155");
                // Width and height in one replacement: a kill leaves both old or both new.
                EXPECT_EQ(g_replacements, 1);
                EXPECT_FALSE(rig.tray.shown());
                EXPECT_FALSE(main.isVisible());
                break;
        }
        if (row.outcome != Outcome::Ended) {
            EXPECT_EQ(rig.quits, 0);
            EXPECT_TRUE(rig.tray.shown() || !row.tray);
            // The window was made larger, yet the old width is still stored: hiding or minimising
            // does not save the size.
            EXPECT_EQ(rig.pref(kSettings, "mWidth"), "15000");
            EXPECT_FALSE(main.shuttingDown());
        }
    }
}

TEST(MainWindowClose, EndingStopsOnlyTheClientThisCopyStarted) {
    MainWindowRig rig;
    rig.setPref(kSettings, kCloseKey, "0");
    // Entry 43 differs from the client's name only in case and must survive, as must the unrelated
    // 42; terminating either would add its pid to the list compared below.
    rig.processes.entries = {{"rezuv-ucon", 41}, {"other.exe", 42}, {"REZUV-UCON", 43}};
    rig.writeFile("Chat/pbucon.log", "chat\r\n");
    core::frmMain& main = rig.load();
    // The load leaves this timer off, so it is switched on here to make its stop visible.
    main.tmrIngameChat.setEnabled(true);

    main.close();

    EXPECT_EQ(rig.processes.terminated, std::vector<qint64>{41});
    EXPECT_FALSE(main.tmrKillPBUcon.enabled());
    EXPECT_FALSE(main.tmrIngameChat.enabled());
    EXPECT_FALSE(QFile::exists(rig.world.services.folder.path("Chat/pbucon.log")));
    EXPECT_EQ(rig.quits, 1);
}

TEST(MainWindowClose, SecondEndDuringTheWaitDoesNothingMore) {
    MainWindowRig rig;
    rig.setPref(kSettings, kCloseKey, "0");
    core::frmMain& main = rig.load();
    connect(main);
    // Scheduled before the close, because close() comes back only after the full 1000 ms. At 500
    // ms all three routes into the shutdown are tried while the first is still waiting.
    rig.world.clock.schedule(500, [&] {
        main.close();
        main.mnuFileExit->trigger();
        main.Shutdown();
    });

    main.close();

    EXPECT_EQ(rig.quits, 1);
    EXPECT_EQ(rig.tray.removeCount(), 1);
    // No disconnecting line from the File > Exit inside the wait.
    EXPECT_TRUE(rig.world.network.sent().empty());
}

TEST(MainWindowClose, FileExitWhileConnectedSaysSoAndEnds) {
    struct Row {
        const char* closeBox;
        std::int64_t waitMs;
    };
    // With "1" the close box alone would only hide; File > Exit ends all the same, without the
    // UCON client's second.
    for (const Row& row : {Row{"1", 0}, Row{"0", 1000}}) {
        SCOPED_TRACE(row.closeBox);
        MainWindowRig rig;
        rig.setPref(kSettings, kCloseKey, QLatin1String(row.closeBox));
        simserver::SimGameServer& server = rig.world.addServer(Game::CoD4, "pw");
        core::frmMain& main = rig.load();
        connect(main);
        const std::int64_t clickedAt = rig.world.clock.nowMs();

        main.mnuFileExit->trigger();

        EXPECT_EQ(rig.quits, 1);
        // The wait follows the close box setting even for File > Exit: none with "1", 1000 ms with
        // "0".
        EXPECT_EQ(rig.quitAtMs - clickedAt, row.waitMs);
        EXPECT_TRUE(main.console().text().contains("] " + kDisconnectingSay));
        EXPECT_EQ(rig.pref(kSettings, "mWidth"), "13815");
        EXPECT_EQ(rig.pref(kSettings, "mHeight"), "9420");
        EXPECT_FALSE(rig.tray.shown());
        // With "1" no virtual time has passed since the click, so the world must run on for the
        // packet to reach the simulated server.
        rig.world.run(100);
        EXPECT_EQ(server.commands(), QStringList{kDisconnectingSay});
    }
}

// An open channel alone does not count as connected: the exit sends no line and shows no dialog,
// but still stores the size.
TEST(MainWindowClose, FileExitNotConnectedSendsNothing) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    main.UDPClient->open("127.0.0.1", 28960);

    main.mnuFileExit->trigger();

    EXPECT_EQ(rig.quits, 1);
    EXPECT_TRUE(rig.world.network.sent().empty());
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
    EXPECT_EQ(rig.pref(kSettings, "mWidth"), "13815");
}

}  // namespace
