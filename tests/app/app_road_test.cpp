// The assembled program on the road an admin takes: start, connect to a server, open the game's
// settings, maps and gametype windows from the main window, send a console command, and go back to
// the profile list. Each window's own behaviour is tested in its own suite; these cases catch the
// wiring between them.
#include "program_rig.h"
#include "support/settle.h"

#include "app/app_identity.h"
#include "base/transport/rcon_transport.h"

#include "admin/frm_dialog_exec_config.h"
#include "admin/frm_dialog_kick_center.h"
#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_dialog_war_center.h"
#include "admin/frm_ingame.h"
#include "admin_model/war_expectations.h"
#include "desktop/log/frm_log.h"
#include "desktop/log/frm_search_console.h"
#include "maps/gametype_window.h"
#include "maps/maps_window.h"
#include "settings/settings_window.h"
#include "ui/console_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace {

using simserver::Game;

// A window's action goes on after its click has returned, until what it asked has ended; what
// it did is read from then on, as when the click held until then.
void Settle(ProgramRig& rig, core::frmMain& main, TestPlace where = TestPlace::here()) {
    // Waiting on the queue instead of a fixed span means that a case need not know how long a
    // command and its reply take. Only the simulated clock moves on.
    RunUntilSettled(
        rig.world.clock, [&main] { return main.transport().queue().idle(); },
        "what the transport's queue holds was", where);
}

// The road tests run the program's own wiring: every window a subsystem of the program
// registers is registered in the program these tests start.
TEST(AppRoad, RunsEverySubsystemOfTheProgram) {
    ProgramRig rig;
    const QStringList registered = rig.forms.registered();
    // Going through the program's own list of subsystems means that one added later is checked
    // here without a change to the test.
    for (const app::Subsystem& subsystem : app::Program::subsystems()) {
        SCOPED_TRACE(subsystem.name);
        // Only this subsystem registers in the fresh collection, so the names found there are
        // exactly its own.
        ui::Forms alone(rig.world.services);
        // The administration and desktop links are built on the main window's link, so that one
        // has to exist first.
        app::MainWindowLink mainLink(alone);
        app::AdminWindowLink adminLink(mainLink);
        app::DesktopWindowLink desktopLink(mainLink);
        app::Links links{mainLink, adminLink, desktopLink};
        subsystem.registerWindows(alone, links);
        // With no names at all the loop below would pass without having checked anything.
        EXPECT_FALSE(alone.registered().isEmpty());
        for (const QString& name : alone.registered())
            EXPECT_TRUE(registered.contains(name)) << name.toStdString();
    }
}

// The tag is "noco" until the server has answered and then names the game that was found, so the
// change from one to the other proves that the connect recognised it.
TEST(AppRoad, StartsOnTheMainWindowAndConnectsToEachGame) {
    struct Case {
        Game game;
        const char* gameTag;
    } cases[] = {
        {Game::CoD, "cod"},
        {Game::CoDUO, "coduo"},
        {Game::CoD2, "cod2"},
        {Game::CoD4, "cod4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameTag);
        // Each game gets a program and a world of its own, so no tag, window or open channel
        // carries over from the previous one.
        ProgramRig rig;
        rig.addServer(c.game);
        core::frmMain* main = rig.start();
        ASSERT_NE(main, nullptr);
        // Start and connect are separate steps here so that the state between them can be read.
        EXPECT_EQ(main->GameTag(), "noco");
        ASSERT_TRUE(rig.fillAndConnect());
        EXPECT_EQ(main->GameTag(), c.gameTag);
        EXPECT_TRUE(rig.channelOpen());
        EXPECT_FALSE(main->cmdOptionsSettings->isHidden());
        EXPECT_EQ(rig.quits, 0);
    }
}

// The whole program, connected and idle with its main window shown as shipped: nothing wakes it.
TEST(AppRoad, ConnectedAndIdleNothingWakesTheProgram) {
    ProgramRig rig;
    rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->isVisible());
    // Two seconds let the work left over from the connect finish, so that it is not counted below.
    rig.world.run(2000);
    const std::uint64_t before = rig.world.clock.tasksRun();
    rig.world.run(60000);
    // The clock counts the tasks it ran, so a repeating timer left on anywhere would show up
    // within these 60 simulated seconds.
    EXPECT_EQ(rig.world.clock.tasksRun() - before, 0u);
}

// Follows a switch and a weapon button from the settings window to the server. The switch is
// announced to the players first and its command follows two seconds later, while the weapon
// button sends its command alone.
TEST(AppRoad, SettingsButtonOpensTheGamesWindowWhoseSwitchesReachTheServer) {
    struct Case {
        Game game;
        const char* window;
        const char* button;
        const char* announcement;
        const char* command;
        const char* weapon;
        const char* weaponCommand;
    } cases[] = {
        {Game::CoD, "frmDialogCoD", "cmdKillcamON", "Killcam set to ON", "setkillcam 1", "cmdBar0",
         "scr_allow_bar 0"},
        {Game::CoDUO, "frmDialogCoDUO", "cmdShellshockENABLE", "Shellshock ENABLED",
         "scr_shellshock 1", "cmdFlak880", "scr_allow_flak88 0"},
        {Game::CoD2, "frmDialogCoD2", "cmdVoiceChatDISABLE", "Voice Chat DISABLE", "sv_voice 0",
         "cmdShotgun0", "scr_allow_shotgun 0"},
        {Game::CoD4, "frmDialogCoD4", "cmdKillcamON", "Killcam set to ON",
         "scr_game_allowkillcam 1", "cmdM16OFF", "weap_allow_m16 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ProgramRig rig;
        simserver::SimGameServer& server = rig.addServer(c.game);
        core::frmMain* main = rig.startConnected();
        ASSERT_NE(main, nullptr);

        main->cmdOptionsSettings->click();
        auto* window = rig.forms.find<settings::SettingsWindow>(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());

        // Connecting has already sent requests, so what the clicks add is counted from here.
        const std::size_t before = server.requests().size();
        auto* button = window->control<QAbstractButton>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        // The switch's command goes out 2000 ms after its announcement. The wait has to cover that
        // gap, or the weapon's command would be sent in between and the order below would not
        // hold.
        rig.world.run(2600);
        auto* weapon = window->control<QAbstractButton>(QString::fromLatin1(c.weapon));
        ASSERT_NE(weapon, nullptr);
        weapon->click();
        rig.world.run(100);
        const auto& all = server.requests();
        // Announcement, command and weapon command make three. The exact count also guards the
        // indexes read below and shows that the weapon button announced nothing.
        ASSERT_EQ(all.size(), before + 3);
        // The announcement carries the admin name typed in the main window, the command its
        // password.
        EXPECT_EQ(all[before].command,
                  QStringLiteral("Say ^7ReZ UV 9.1 ^4||^7 %1 by ^4Admin").arg(c.announcement));
        EXPECT_EQ(all[before + 1].command, c.command);
        EXPECT_EQ(all[before + 1].password, "pw");
        // Measured by the arrival times at the server, the gap between announcement and command is
        // exactly two seconds.
        EXPECT_EQ(all[before + 1].atMs - all[before].atMs, 2000);
        EXPECT_EQ(all[before + 2].command, c.weaponCommand);
        // The button that was clicked turns bold, which marks the setting now in force.
        EXPECT_TRUE(button->font().bold());
    }
}

// One click sends a command for each weapon of the group, in a fixed order and over some time,
// while a progress bar shows how far it has come.
TEST(AppRoad, AWeaponBatchRunsFromTheMainWindowsSettingsButton) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    main->cmdOptionsSettings->click();
    auto* window = rig.forms.find<settings::SettingsWindow>(QStringLiteral("frmDialogCoD"));
    ASSERT_NE(window, nullptr);

    const qsizetype before = server.commands().size();
    window->control<QAbstractButton>(QStringLiteral("cmdRusDisableAll"))->click();
    // The commands are spread over time, so the clock runs long enough for all three and for the
    // bar to return to 0.
    rig.world.run(3100);
    EXPECT_EQ(server.commands().mid(before),
              QStringList({"scr_allow_nagant 0", "scr_allow_nagantsniper 0", "scr_allow_ppsh 0"}));
    // The last command of the batch has changed the server's own value, so it was carried out and
    // not merely received.
    EXPECT_EQ(server.cvar("scr_allow_ppsh"), "0");
    // Its bar has fallen back, and its lines stand in the main window's console.
    EXPECT_EQ(window->control<QProgressBar>(QStringLiteral("pbRus"))->value(), 0);
    EXPECT_TRUE(main->console().text().contains("scr_allow_nagantsniper 0"));
}

// The maps window asks the server for its map as it opens and shows the answer, with no further
// click.
TEST(AppRoad, MapsButtonOpensTheGamesMapsWindowOnTheMainWindowsTransport) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD);
    // The map is set before the connect, so the name shown later has to come from the server's
    // reply.
    server.setCvar("mapname", "mp_harbor");
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->GameTag(), "cod");

    const qsizetype before = server.commands().size();
    main->cmdOptionsMaps->click();
    rig.world.run(1000);
    auto* window = rig.forms.find<maps::MapsWindow>(QStringLiteral("frmDialogCoDMaps"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Only the first command after the click is looked at. Should none have been sent, value(0)
    // gives an empty string and the check fails without reading past the end.
    EXPECT_EQ(server.commands().mid(before).value(0), "mapname");
    EXPECT_EQ(window->lblMapInfo->text(), "Currently running: mp_harbor");
}

// Per game, the road from the main window's Maps and Gametype buttons to the server: the game's
// own windows open, a map button changes the map, a gametype button and a limit reach it.
TEST(AppRoad, MapsAndGametypeButtonsOpenEachGamesWindowsWhoseButtonsReachTheServer) {
    struct Case {
        Game game;
        // Where a gametype has several limits or switches, one button stands for them. The limit
        // field holds the full command, name and value, as the server should receive it.
        const char* mapsWindow;
        const char* running;
        const char* mapButton;
        const char* map;
        const char* gametypeWindow;
        const char* gametypeButton;
        const char* gametype;
        const char* setButton;
        const char* limit;
    } cases[] = {
        {Game::CoD, "frmDialogCoDMaps", "mp_harbor", "cmdDepot", "mp_depot", "frmDialogCoDGametype",
         "cmdSD", "sd", "cmdSDRoundLimit", "scr_sd_roundlimit 11"},
        {Game::CoDUO, "frmDialogCoDUOMaps", "mp_peaks", "cmdKursk", "mp_kursk",
         "frmDialogCoDUOGametype", "cmdDOM", "dom", "cmdCTFShowCarrier", "scr_ctf_showoncompass 1"},
        {Game::CoD2, "frmDialogCoD2Maps", "mp_toujane", "cmdStalingrad", "mp_railyard",
         "frmDialogCoD2Gametype", "cmdCTF", "ctf", "cmdSDBombTimer", "scr_sd_bombtimer 60"},
        {Game::CoD4, "frmDialogCoD4Maps", "mp_crash_snow", "cmdBacklot", "mp_backlot",
         "frmDialogcoD4Gametype", "cmdSAB", "sab", "cmdSDMultiBomb", "scr_sd_multibomb 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapsWindow);
        ProgramRig rig;
        simserver::SimGameServer& server = rig.addServer(c.game);
        server.setCvar("mapname", c.running);
        core::frmMain* main = rig.startConnected();
        ASSERT_NE(main, nullptr);
        // Past the throttle of the games that have one.
        rig.world.run(600);

        main->cmdOptionsMaps->click();
        // The window's question to the server has to be answered before its label is read. The
        // pause after it keeps the map command clear of the throttle.
        Settle(rig, *main);
        rig.world.run(600);
        auto* mapsWindow = rig.forms.find<maps::MapsWindow>(QLatin1String(c.mapsWindow));
        ASSERT_NE(mapsWindow, nullptr);
        EXPECT_TRUE(mapsWindow->isVisible());
        // Only the start of the label is compared, so text after the map's name does not matter.
        EXPECT_TRUE(mapsWindow->lblMapInfo->text().startsWith(QLatin1String("Currently running: ") +
                                                              c.running));
        mapsWindow->findChild<QAbstractButton*>(QLatin1String(c.mapButton))->click();
        rig.world.run(600);
        // The map button shows a name of its own, such as cmdStalingrad for mp_railyard, so the
        // value on the server is what counts.
        EXPECT_EQ(server.cvar("mapname"), c.map);

        const qsizetype before = server.commands().size();
        main->cmdOptionsGametype->click();
        auto* gametypeWindow =
            rig.forms.find<maps::GametypeWindow>(QLatin1String(c.gametypeWindow));
        ASSERT_NE(gametypeWindow, nullptr);
        EXPECT_TRUE(gametypeWindow->isVisible());
        // The gametype is chosen before the limit is set, with a pause between them, which lets
        // the limit be expected as the last command sent.
        gametypeWindow->findChild<QAbstractButton*>(QLatin1String(c.gametypeButton))->click();
        rig.world.run(600);
        gametypeWindow->findChild<QAbstractButton*>(QLatin1String(c.setButton))->click();
        rig.world.run(600);
        const QStringList sent = server.commands().mid(before);
        EXPECT_TRUE(sent.contains(QLatin1String("g_gametype ") + c.gametype))
            << sent.join(", ").toStdString();
        EXPECT_EQ(sent.last(), c.limit);
        const QString limit = QLatin1String(c.limit);
        // The command is split at its first space: "scr_sd_roundlimit 11" gives the name
        // scr_sd_roundlimit and the value 11, and the server must hold that value.
        EXPECT_EQ(server.cvar(limit.section(u' ', 0, 0)), limit.section(u' ', 1));
        // The new gametype comes with the next map.
        mapsWindow->cmdRestart->click();
        rig.world.run(600);
        // Sending g_gametype did not finish the change; the value is read only after the restart
        // has put it in force.
        EXPECT_EQ(server.cvar("g_gametype"), c.gametype);
    }
}

// Kick Center from the main window's button: it lists the connected server's players through the
// main window's console and acts on them in the name typed in the main window.
TEST(AppRoad, KickCenterButtonListsThePlayersAndKicksOne) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    server.setPlayerCount(6);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);

    main->cmdOptionsKickcenter->click();
    auto* window = rig.forms.find<admin::frmDialogKickCenter>(
        QLatin1String(admin::frmDialogKickCenter::kName));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->cmdGetPlayerInfo->click();
    rig.world.run(1100);
    // The size is asserted because the third row is read and selected below.
    ASSERT_EQ(window->lv1->topLevelItemCount(), 6);
    // Column 4 holds the name. Rows count from 0 and the names from 1, so row 2 is Player3, whose
    // number in the kick command is 2.
    EXPECT_EQ(window->lv1->topLevelItem(2)->text(4), QStringLiteral("Player3"));

    window->lv1->topLevelItem(2)->setSelected(true);
    window->ckNoReason->setChecked(true);
    const qsizetype before = server.commands().size();
    window->cmdClientKick->click();
    // The kick is two commands in a row, so the queue is run empty before the list of commands is
    // read.
    Settle(rig, *main);
    rig.world.run(100);
    // The players are told before the kick is sent, and the line carries the name typed in the
    // main window. With ckNoReason checked, no reason is added to it.
    EXPECT_EQ(server.commands().mid(before),
              QStringList({"Say ^4||^7 Player3 is kicked by Admin ^4||", "clientkick \"2\""}));
    EXPECT_EQ(server.players().size(), 5);
    EXPECT_TRUE(main->console().text().contains(QLatin1String("clientkick \"2\"")));

    main->mnuOptionsKickCenter->trigger();
    // The menu item leads to the window that is already open: the same pointer shows that no
    // second one was made.
    EXPECT_EQ(rig.forms.find(QLatin1String(admin::frmDialogKickCenter::kName)), window);
}

// The communication panel of the main window on a connected server: the player list, a line
// said with real keys, a private message and player info.
TEST(AppRoad, CommunicationPanelListsSaysAndMessages) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    server.setPlayerCount(6);
    rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("PrivateMessageColor"),
                      QStringLiteral("65535"));
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);
    const qsizetype before = server.commands().size();

    main->cmdCommunicationLoad->click();
    Settle(rig, *main);
    ASSERT_EQ(main->cbCommunicationPlayerList->count(), 6);
    EXPECT_EQ(main->cbCommunicationPlayerList->itemText(2), QStringLiteral("Player3"));
    // Loading the list selects nobody, so a player has to be picked before a private message can
    // go to him.
    EXPECT_EQ(main->cbCommunicationPlayerList->currentIndex(), -1);
    main->cbCommunicationPlayerList->setCurrentIndex(2);

    main->cbCommunicationSay->setFocus();
    // Real key events go to the line edit inside the combo box, so the way from the keyboard is
    // tested along with the sending.
    QTest::keyClicks(main->cbCommunicationSay->lineEdit(), QStringLiteral("gg all"));
    QTest::keyClick(main->cbCommunicationSay->lineEdit(), Qt::Key_Return);
    rig.world.run(600);
    // The line said before must be gone from the box by now, or the private message would carry
    // "gg all" as well.
    QTest::keyClicks(main->cbCommunicationSay->lineEdit(), QStringLiteral("psst"));
    main->cmdCommunicationSendPM->click();
    rig.world.run(600);
    main->cmdCommunicationPlayerInfo->click();
    rig.world.run(600);

    // The four actions give one command each. Player3 is addressed by the number 2 in the private
    // message but by name for the player info.
    EXPECT_EQ(server.commands().mid(before),
              QStringList({"status", "Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7gg all",
                           "tell 2 \"^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: ^3psst\"",
                           "dumpuser \"Player3\""}));
    EXPECT_TRUE(
        main->txtIngameChat->toPlainText().endsWith(QStringLiteral("ReZ UV 9.1[Admin]: gg all")));
    EXPECT_TRUE(main->console().text().contains(QStringLiteral("10.0.0.3:28960")));
    QFile history(
        rig.world.services.folder.path(QStringLiteral("Logs/Communication/Communication.log")));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    // The history keeps the line said to all, as typed and without signature or colours. The
    // private message is not written there.
    EXPECT_EQ(history.readAll(), QByteArray("gg all\r\n"));
}

// The Punkbuster button and menu item open the PunkBuster window, which lists the connected
// server's players and kicks one.
TEST(AppRoad, PunkbusterButtonListsThePlayersAndKicksOne) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD2);
    server.setPlayerCount(3);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->cmdOptionsPB->isEnabled());
    rig.world.run(600);

    main->cmdOptionsPB->click();
    auto* window = rig.forms.find<admin::frmDialogPunkbuster>(
        QLatin1String(admin::frmDialogPunkbuster::kName));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->cmdGetPBList->click();
    rig.world.run(1100);
    // PunkBuster's list is read from the server's reply, and the size is asserted before a row is
    // used.
    ASSERT_EQ(window->lv1->topLevelItemCount(), 3);
    // The name stands in column 7 here, and row 1 is the second player.
    EXPECT_EQ(window->lv1->topLevelItem(1)->text(7), QStringLiteral("Player2"));

    // The kick takes its player and minutes from the typed fields, not from a selected row. The
    // other fields stay empty and appear as empty quotes in the command.
    window->txtKickName->setText(QStringLiteral("2"));
    window->txtKickTime->setText(QStringLiteral("5"));
    window->cmdKick->click();
    rig.world.run(600);
    EXPECT_EQ(server.commands().last(), QStringLiteral("pb_sv_Kick \"2\" 5 \"\" | \"\""));
    // One of the three players is gone, so the server took the typed 2 as a valid player.
    EXPECT_EQ(server.players().size(), 2);

    main->mnuOptionsPunkbuster->trigger();
    // Choosing the menu item while the window is open finds it again and does not create another.
    EXPECT_EQ(rig.forms.find(QLatin1String(admin::frmDialogPunkbuster::kName)), window);
}

// The in-game window and the panel read the one console, yet each keeps its own list; the in-game
// window's Options pops up the program's tray menu.
TEST(AppRoad, IngameWindowBesideTheMainWindow) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    server.setPlayerCount(2);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);
    // The panel's list is filled while two players are on the server, which is the count it must
    // still show at the end.
    main->cmdCommunicationLoad->click();
    Settle(rig, *main);
    ASSERT_EQ(main->cbCommunicationPlayerList->count(), 2);

    auto* ingame =
        dynamic_cast<admin::frmIngame*>(rig.forms.show(QLatin1String(admin::frmIngame::kName)));
    ASSERT_NE(ingame, nullptr);
    // The number of players changes between the two loads, so a list of 2 and a list of 4 show
    // which window took which reply.
    server.setPlayerCount(4);
    rig.world.run(600);
    ingame->cmdLoadPList->click();
    rig.world.run(1100);
    // Both windows read the same console. A reply asked for by the in-game window fills its own
    // list and leaves the panel's untouched.
    EXPECT_EQ(ingame->cbAddNick->count(), 4);
    EXPECT_EQ(main->cbCommunicationPlayerList->count(), 2);

    // Its Options menu is the tray's own menu.
    ingame->mnuOptions->trigger();
    // The tray double keeps the menu it was given, so the menu that opened can be compared by name
    // and contents.
    QMenu* menu = rig.tray.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnuTrayMain");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_NE(menu->findChild<QAction*>("mnuPromote"), nullptr);
    // The menu stays open after the trigger, so it is put away before the case ends.
    menu->hide();
}

// Every item of the tray menu that opens a window opens it, not modal; before the first connect
// every one of them is enabled.
TEST(AppRoad, EveryTrayItemOpensItsWindow) {
    const struct {
        const char* item;
        const char* window;
    } items[] = {
        {"mnuTrayCoDSettings", "frmDialogCoD"},
        {"mnuTrayCoDMaps", "frmDialogCoDMaps"},
        {"mnuTrayCoDGameType", "frmDialogCoDGametype"},
        {"mnuTrayCoDUOSettings", "frmDialogCoDUO"},
        {"mnuTrayCoDUOMaps", "frmDialogCoDUOMaps"},
        {"mnuTrayCoDUOGametype", "frmDialogCoDUOGametype"},
        {"mnuTrayCoD2Settings", "frmDialogCoD2"},
        {"mnuTrayCoD2Maps", "frmDialogCoD2Maps"},
        {"mnuTrayCoD2Gametype", "frmDialogCoD2Gametype"},
        {"mnuTrayCoD4Settings", "frmDialogCoD4"},
        {"mnuTrayCoD4Maps", "frmDialogCoD4Maps"},
        {"mnuTrayCoD4Gametype", "frmDialogcoD4Gametype"},
        {"mnuTrayPunkbuster", "frmDialogPunkbuster"},
        {"mnuTrayKickCenter", "frmDialogKickCenter"},
        {"mnuTrayMessagingCenter", "frmDialogMessagingCenter"},
        {"mnuTrayWarCenter", "frmDialogWarCenter"},
        {"mnuPreferences", "frmPreferences"},
        {"mnuTrayExit", "frmExit"},
    };
    ProgramRig rig;
    // The program is started but not connected, since a connect could disable the items of the
    // other games.
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    QMenu* menu = rig.tray.menu();
    ASSERT_NE(menu, nullptr);
    for (const auto& row : items) {
        SCOPED_TRACE(row.item);
        auto* item = menu->findChild<QAction*>(QLatin1String(row.item));
        ASSERT_NE(item, nullptr);
        // No window is closed between the rows, so each new one has to open beside all those
        // before it. A modal one would break that, hence the check below.
        item->trigger();
        // Running for no time at all still lets the work that is due now be done, without moving
        // the clock.
        rig.world.run(0);
        const ui::Form* window = rig.forms.find(QLatin1String(row.window));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
    }
    // The Messaging Center's menu mark is the main window's own; the tray leaves it alone.
    EXPECT_FALSE(main->mnuOptionsMessagingCenter->isChecked());
    // The exit item only opens its window; the program does not quit until that window is
    // answered.
    EXPECT_EQ(rig.quits, 0);
}

// The Messaging Center from the Options menu and the main window's button: its timed lines carry
// the main window's name and version, go out while it is hidden, and the menu item's mark follows
// the window until it is closed.
TEST(AppRoad, MessagingCenterSaysItsLinesFromTheMainWindowAndKeepsTheMenuMark) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);

    main->mnuOptionsMessagingCenter->trigger();
    auto* window = rig.forms.find<admin::frmDialogMessagingCenter>(
        QLatin1String(admin::frmDialogMessagingCenter::kName));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(main->mnuOptionsMessagingCenter->isChecked());

    // The message brings its own colour, which has to survive between the quotes of the line said
    // later.
    window->txtMessage->setText(QStringLiteral("^2Welcome to the server"));
    window->txtTime->setText(QStringLiteral("5"));
    window->cmdAdd->click();
    rig.world.run(20);
    const qsizetype before = server.commands().size();
    window->cmdStart->click();
    // The first line goes out within this time and the next follows 5 seconds after it. By 6100 ms
    // after the start there are exactly two, as a third would need more than 10 seconds.
    rig.world.run(1100);
    window->cmdHide->click();
    // Hiding is not closing: the window keeps running and the menu item keeps its mark, unlike
    // after cmdClose below.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->mnuOptionsMessagingCenter->isChecked());
    rig.world.run(5000);
    const QString line = QStringLiteral("Say ReZ UV 9.1 ^4|| ^7\"^2Welcome to the server\"");
    EXPECT_EQ(server.commands().mid(before), QStringList({line, line}));
    EXPECT_TRUE(main->console().text().contains(line));

    // The button shows the same window, still running.
    main->cmdOptionsMC->click();
    // The same pointer shows that the hidden window was brought back. A new one would have an
    // empty list and no rotation running.
    EXPECT_EQ(rig.forms.find(QLatin1String(admin::frmDialogMessagingCenter::kName)), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->running());
    // The rotation is stopped before the window is closed.
    window->cmdStop->click();
    window->cmdClose->click();
    // The closed window is removed by pending events, so these have to run before it can be found
    // gone.
    rig.world.clock.flushEvents();
    EXPECT_FALSE(main->mnuOptionsMessagingCenter->isChecked());
    EXPECT_EQ(rig.forms.find(QLatin1String(admin::frmDialogMessagingCenter::kName)), nullptr);
}

// The War Center from the Options menu, on a Call of Duty 2 server: the set-up reaches the server
// with that game's names; on Call of Duty 4 the item is disabled.
TEST(AppRoad, WarCenterFromTheMenuSetsTheServerUpForTheMatch) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD2);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);
    ASSERT_TRUE(main->mnuOptionsWarCenter->isEnabled());

    main->mnuOptionsWarCenter->trigger();
    auto* window =
        rig.forms.find<admin::frmDialogWarCenter>(QLatin1String(admin::frmDialogWarCenter::kName));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The second tab holds the Team Deathmatch page, to which the map box, the password field and
    // the button used below belong.
    window->ts1->setCurrentIndex(1);
    // An unknown name would give index -1 and leave no map picked, and the run would then stop at
    // its first check.
    window->cbMap2->setCurrentIndex(window->cbMap2->findText(QStringLiteral("mp_toujane")));
    window->txtTDMPassword->setText(QStringLiteral("secret"));
    const qsizetype before = server.commands().size();
    window->cmdSetTDM->click();
    // The sequence has 21 steps, sent one per kStepMs, and the extra 200 ms lets the last one
    // arrive.
    rig.world.run(21 * admin::frmDialogWarCenter::kStepMs + 200);
    // The server must have received exactly the shared list, with the names of Call of Duty 2 and
    // nothing in between.
    EXPECT_EQ(server.commands().mid(before), teamDeathmatch(kCoD2Names));
    EXPECT_EQ(server.cvar(QStringLiteral("g_password")), QStringLiteral("secret"));
    // The time limit was not typed here: 15 is what the page holds when it is loaded.
    EXPECT_EQ(server.cvar(QStringLiteral("scr_tdm_timelimit")), QStringLiteral("15"));
    // The button can be used again only once the run has ended, so this also shows that no step is
    // left.
    EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    window->cmdCancel->click();

    ProgramRig cod4;
    cod4.addServer(Game::CoD4);
    core::frmMain* cod4Main = cod4.startConnected();
    ASSERT_NE(cod4Main, nullptr);
    EXPECT_FALSE(cod4Main->mnuOptionsWarCenter->isEnabled());
}

// The Config Executer, modal from the Options menu: it lists the server's own configs through the
// main window's ReplyBuffer and executes the one picked.
TEST(AppRoad, ConfigExecuterFromTheMenuExecutesAConfigOfTheServer) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);

    main->mnuOptionsExecConfig->trigger();
    auto* window = rig.forms.find<admin::frmDialogExecConfig>(
        QLatin1String(admin::frmDialogExecConfig::kName));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // While this window is open the rest of the program takes no input, unlike the windows opened
    // from the tray.
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    window->cmdGetConfigs->click();
    rig.world.run(1100);
    QStringList listed;
    for (int i = 0; i < window->cbConfigs->count(); ++i)
        listed.append(window->cbConfigs->itemText(i));
    // The first entry is a prompt and not a config, so the configs start at index 1 and
    // match_5v5.cfg is at 3.
    EXPECT_EQ(listed,
              QStringList({"Choose a configfile...", "server.cfg", "war.cfg", "match_5v5.cfg"}));
    EXPECT_TRUE(main->console().text().contains(QLatin1String("map: mp_crash")));

    rig.world.run(600);
    const qsizetype before = server.commands().size();
    window->cbConfigs->setCurrentIndex(3);
    rig.world.run(20);
    window->cmdSetConfig->click();
    // The window sends its command and waits for the end of it, so the queue is run empty before
    // anything is checked.
    Settle(rig, *main);
    rig.world.run(100);
    EXPECT_EQ(server.commands().mid(before), QStringList({"exec match_5v5.cfg"}));
    EXPECT_TRUE(main->console().text().contains(QLatin1String("execing match_5v5.cfg")));
    EXPECT_EQ(rig.world.dialogs.messages().last(), QStringLiteral("Configfile executing..."));
    // The window closes by itself once the config has been executed, without a click on a close
    // button.
    EXPECT_EQ(rig.forms.find(QLatin1String(admin::frmDialogExecConfig::kName)), nullptr);
}

// The log must match the console text exactly, so the masking done for the console holds on disk
// too. The raw reply is checked first, since without the password in it the test would prove
// nothing.
TEST(AppRoad, LoggerFromTheExtraMenuWritesTheConsoleAsShownWithThePasswordMasked) {
    ProgramRig rig;
    // A long and unusual password is used, so a search for it in the log cannot match other text
    // by chance.
    rig.addServer(Game::CoD4, QStringLiteral("Secr3tRcon"));
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    rig.fill(QStringLiteral("127.0.0.1"), QString::number(ProgramRig::kPort),
             QStringLiteral("Secr3tRcon"));
    rig.connect();
    ASSERT_TRUE(rig.channelOpen());
    // Asking for this value makes the server answer with the password in plain text.
    main->transport().SendCommand(QStringLiteral("rcon_password"));
    rig.world.run(100);
    // The raw replies hold the password; the console shows it masked.
    ASSERT_TRUE(main->ReplyBuffer().text().contains(QLatin1String("Secr3tRcon")));

    main->mnuExtraLogger->trigger();
    auto* log = rig.forms.find<desktop::frmLog>(QLatin1String(desktop::frmLog::kName));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    // The menu item records whether the logger is open as "1" or "0" in its data, not as a check
    // mark.
    EXPECT_EQ(main->mnuExtraLogger->data().toString(), "1");
    log->txtSec->setText(QStringLiteral("1"));
    log->cmdStart->click();
    // At an interval of one second this gives the logger time for more than one round.
    rig.world.run(2100);
    log->cmdStop->click();
    rig.world.run(1000);

    QFile file(rig.world.services.folder.path(QStringLiteral("Logs/Console/log1.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The stars in place of the value show that the reply was logged and masked. The absence of
    // the password alone could also mean that the reply was never written.
    EXPECT_TRUE(written.contains("\"rcon_password\" is: \"********")) << written.toStdString();
    EXPECT_TRUE(written.contains("] status\r\n"));
    EXPECT_FALSE(written.contains("Secr3tRcon"));
    QString shown = main->txtConsole->toPlainText();
    // The text box separates lines with a bare line feed while the log uses carriage return and
    // line feed, so the shown text is converted before comparing.
    shown.replace(u'\n', QStringLiteral("\r\n"));
    // The log holds the console text once, although several rounds have passed: a later round does
    // not write the same lines again.
    EXPECT_EQ(written, shown.toLatin1() + "\r\n");

    log->cmdClose->click();
    EXPECT_EQ(main->mnuExtraLogger->data().toString(), "0");
}

// Each click goes on to the next match, so two clicks are needed to reach the second "kick".
TEST(AppRoad, SearchFromTheConsoleMenuSelectsInTheConsole) {
    ProgramRig rig;
    rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    // Both words stand at the very end of the console, which lets the second match be recognised
    // by its position.
    main->console().append(u"\r\nkick kick");
    main->mnuConsoleSearch->trigger();
    auto* search =
        rig.forms.find<desktop::frmSearchConsole>(QLatin1String(desktop::frmSearchConsole::kName));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    search->txtSearch->setText(QStringLiteral("kick"));
    search->cmdSearch->click();
    search->cmdSearch->click();
    EXPECT_EQ(main->txtConsole->selectedText(), "kick");
    // The selection ends where the text ends, so this is the last "kick" and not the one before
    // it.
    EXPECT_EQ(main->txtConsole->selectionEnd(), main->txtConsole->toPlainText().size());
}

// Typing and Return go through real key events, and the command must arrive exactly once and
// unchanged.
TEST(AppRoad, EnterInTheCommandLineSendsTheCommand) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);

    const qsizetype before = server.commands().size();
    main->cbCommand->setFocus();
    QTest::keyClicks(main->cbCommand->lineEdit(), QStringLiteral("status"));
    QTest::keyClick(main->cbCommand->lineEdit(), Qt::Key_Return);
    rig.world.run(500);
    EXPECT_EQ(server.commands().mid(before), QStringList({"status"}));
}

// Going back to the list takes down the connection and the game that was recognised but leaves the
// program running: the profile window takes the place of the main window.
TEST(AppRoad, ProfilesListDisconnectsAndShowsTheList) {
    ProgramRig rig;
    rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(rig.channelOpen());

    main->mnuFileProfilesList->trigger();
    rig.world.run(100);
    EXPECT_FALSE(rig.channelOpen());
    // The tag returns to "noco", its value before any connect, so the windows no longer act for
    // the game just left.
    EXPECT_EQ(main->GameTag(), "noco");
    ASSERT_NE(rig.profiles(), nullptr);
    EXPECT_TRUE(rig.profiles()->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(rig.quits, 0);
}

// The profile window stays loaded after the first choice, so the list works again from the
// menu: the chosen profile fills the main window and, with connect on select, connects anew.
TEST(AppRoad, ProfileChosenAgainFromTheListConnectsToIt) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    // The profile is written after the program has started, so it is found only if the list is
    // read again when it is shown.
    QFile file(rig.world.services.folder.path(QStringLiteral("Profiles/srv.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[srv]\r\nIP=127.0.0.1\r\nPort=28960\r\nRcon=pw\r\nName=Boss\r\n");
    // Closing writes out what is still buffered, so the profile is complete before the program
    // reads it.
    file.close();

    main->mnuFileProfilesList->trigger();
    rig.world.run(100);
    core::frmProfiles* profiles = rig.profiles();
    ASSERT_NE(profiles, nullptr);
    ASSERT_TRUE(profiles->isVisible());
    const QList<QListWidgetItem*> items =
        profiles->lstProfiles->findItems(QStringLiteral("srv"), Qt::MatchExactly);
    // The list is checked for exactly one match before the first item is taken.
    ASSERT_EQ(items.size(), 1);
    profiles->lstProfiles->setCurrentItem(items.front());
    const qsizetype before = server.commands().size();
    profiles->cmdOK->click();

    // The main window that was hidden is shown again and not built anew, so pointers to it stay
    // valid.
    EXPECT_EQ(rig.main(), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(profiles->isVisible());
    EXPECT_EQ(main->CurrentProfile(), "srv");
    EXPECT_EQ(main->txtServerNAME->text(), "Boss");
    // The two runs of 299 and 1 ms pin the delay exactly: the channel is still closed just before
    // it and open right at its end.
    rig.world.run(299);
    EXPECT_FALSE(rig.channelOpen());
    rig.world.run(1);
    EXPECT_TRUE(rig.channelOpen()) << "Connect is pressed 300 ms after the choice";
    // An open channel is only the beginning. The connect has ended when the window takes input
    // again and its timer has stopped, so all three are waited for.
    ASSERT_TRUE(rig.world.clock.runUntil(
        [&] {
            return rig.channelOpen() && main->isEnabled() && !main->tmrConnectProcess.enabled();
        },
        20000));
    // The server received new commands, so the tag below comes from this second connect.
    EXPECT_GT(server.commands().size(), before);
    EXPECT_EQ(main->GameTag(), "cod4");
    EXPECT_EQ(rig.quits, 0);
}

TEST(AppRoad, WindowTitlesAreTheWindowsOwnWithNothingAppended) {
    // The desktop appends a display name to every title; the program sets none.
    app::SetApplicationIdentity();
    // Qt gives the application name when no display name has been set, so the two being equal
    // means that none was.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    ProgramRig rig;
    rig.addServer(Game::CoD);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    // The main window's title includes the game, which is known only after the connect.
    EXPECT_EQ(main->windowTitle(), "ReZ Uvelvane 9.1 - Call of Duty");
    main->cmdOptionsGeneral->click();
    main->cmdOptionsMaps->click();
    main->cmdOptionsGametype->click();
    main->mnuHelpInfo->trigger();
    const struct {
        const char* window;
        const char* title;
    } windows[] = {
        {"frmDialogGeneral", "General"},
        {"frmDialogCoDMaps", "Call of Duty - Maps"},
        {"frmDialogCoDGametype", "Call of Duty - Gametype"},
        {"frmInfo", "Info..."},
        {"frmProfiles", "Server profiles"},
    };
    for (const auto& w : windows) {
        ui::Form* form = rig.forms.load(QLatin1String(w.window));
        ASSERT_NE(form, nullptr) << w.window;
        EXPECT_EQ(form->windowTitle(), QLatin1String(w.title)) << w.window;
    }
    // The answer is prepared before the click, because the question is asked and answered while
    // the click is handled. With No the server is left running.
    rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    rig.forms.find(QStringLiteral("frmDialogGeneral"))
        ->findChild<QAbstractButton*>(QStringLiteral("cmdKillserver"))
        ->click();
    // Taking the last of an empty list is undefined, so there has to be at least one dialog first.
    ASSERT_FALSE(rig.world.dialogs.shown().empty());
    EXPECT_EQ(rig.world.dialogs.shown().back().title, "Killserver!");
}

// The window's middle lies on the middle of area (within the pixel that halving rounds off).
void expectCentredOn(const QWidget& window, const QRect& area, const char* what) {
    // The frame is included, so what gets centred is the window as seen on the desktop, title bar
    // and all.
    const QPoint off = window.frameGeometry().center() - area.center();
    // The length is the sum of both distances, so 2 allows one pixel across and one down.
    EXPECT_LE(off.manhattanLength(), 2) << what << ": off by " << off.x() << "," << off.y();
}

// The two settings decide which window comes first: the profile list on an ordinary start, the
// first-time window when FirstTimeStartup is 1.
TEST(AppRoad, FirstWindowsOpenInTheMiddleOfTheScreen) {
    struct Case {
        const char* firstStart;
        const char* window;
    } cases[] = {{"0", "frmProfiles"}, {"1", "frmFirstTimeStart"}};
    for (const Case& c : cases) {
        ProgramRig rig;
        // Both settings are written before the start, which reads them to choose its window.
        rig.world.setPref("Settings", "FirstTimeStartup", c.firstStart);
        rig.world.setPref("Settings", "DontShowProfilesOnStartup", "0");
        rig.start();
        const ui::Form* window = rig.forms.find(QLatin1String(c.window));
        ASSERT_NE(window, nullptr) << c.window;
        ASSERT_TRUE(window->isVisible()) << c.window;
        // The available area leaves out task bars and panels, so the middle is that of the space
        // windows can use.
        expectCentredOn(*window, window->screen()->availableGeometry(), c.window);
    }
}

TEST(AppRoad, WindowsOpenedFromTheMainWindowOpenOverIt) {
    ProgramRig rig;
    rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    // The main window is moved to the corner, so that the middle of the screen and the middle of
    // the main window are different places.
    main->move(5, 5);
    // An opened window may become the active one. The main window is made active again before each
    // click, so that each new window is placed over it and not over the one opened before.
    QApplication::setActiveWindow(main);
    main->cmdOptionsGeneral->click();
    QApplication::setActiveWindow(main);
    main->cmdOptionsSettings->click();
    QApplication::setActiveWindow(main);
    main->mnuHelpInfo->trigger();
    for (const char* name : {"frmDialogGeneral", "frmDialogCoD4", "frmInfo"}) {
        const ui::Form* window = rig.forms.find(QLatin1String(name));
        ASSERT_NE(window, nullptr) << name;
        // The main window has not moved since, so its present frame is still the right measure for
        // all three.
        expectCentredOn(*window, main->frameGeometry(), name);
    }
}

}  // namespace
