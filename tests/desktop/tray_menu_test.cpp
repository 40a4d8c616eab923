// The tray menu on the program as main.cpp wires it: its items under the program's title, their
// enabled states as the connect sequence, Disconnect and a failed connect leave them, the
// hide/show switch it shares with the close box and the shortcut keys, and what its map items and
// promotion line send.

#include "tray_rig.h"

#include "admin/frm_ingame.h"
#include "core/main/frm_main.h"
#include "core/services/tray_menu.h"
#include "ui/mnemonics.h"
#include "ui/pictures.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using simserver::Game;

// Started but never connected, so these are the states the menu is built with. The whole list is
// compared in order, separators included: an item added, renamed or moved must change here too.
TEST(TrayMenu, OffersItsItemsUnderTheProgramsTitle) {
    TrayRig rig;
    ASSERT_NE(rig.start(), nullptr);
    QMenu* menu = rig.menu();
    ASSERT_NE(menu, nullptr);
    QStringList names;
    // actions() gives the top level only. The entries of the map submenu are missing from this
    // list and are read on their own below.
    for (const QAction* action : menu->actions())
        names << action->objectName();
    EXPECT_EQ(names, QStringList({"mnuTrayTitle",
                                  "mnuTraySep1",
                                  "mnuTrayCoD",
                                  "mnuTrayCoDUO",
                                  "mnuTrayCoD2",
                                  "mnuTrayCoD4",
                                  "mnuTraySep2",
                                  "mnuTrayPunkbuster",
                                  "mnuTraySep3",
                                  "mnuTrayKickCenter",
                                  "mnuTrayMessagingCenter",
                                  "mnuTrayWarCenter",
                                  "mnuTraySep4",
                                  "mnuTrayMapOptions",
                                  "mnuTraySep6",
                                  "mnuPromote",
                                  "mnuTraySep7",
                                  "mnuPreferences",
                                  "mnuTraySep8",
                                  "mnuMainWindowStatus",
                                  "mnuTraySep9",
                                  "mnuTrayExit"}));
    const QAction* title = rig.item("mnuTrayTitle");
    EXPECT_EQ(title->text(), "ReZ Uvelvane 9.1");
    EXPECT_FALSE(title->isEnabled());
    // Separators are actions as well and go through this loop, so the title has to be the one
    // disabled entry of the whole top level.
    for (const QAction* action : menu->actions())
        EXPECT_EQ(action->isEnabled(), action != title) << action->objectName().toStdString();
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuMainWindowStatus")->text()), "Hide Window");
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuTrayCoDUO")->text()), "CoD: UO");
    QStringList mapOptions;
    for (const QAction* action : rig.item("mnuTrayMapOptions")->menu()->actions())
        mapOptions << (action->isSeparator() ? QStringLiteral("-")
                                             : ui::ShownCaption(action->text()));
    EXPECT_EQ(mapOptions, QStringList({"Restart", "Fast Restart", "-", "Next"}));
}

// The enabled states of the items the connect sequence sets, as one word each: the four game
// submenus, Restart, Fast Restart and Next, War Center and Punkbuster (1 on, 0 off).
QString trayStates(const TrayRig& rig) {
    // Groups with fewer than four names are filled up with null pointers, which the inner loop
    // skips. The rig must be started before this runs, since item() returns null while there is no
    // menu.
    const char* const groups[][4] = {
        {"mnuTrayCoD", "mnuTrayCoDUO", "mnuTrayCoD2", "mnuTrayCoD4"},
        {"mnuTrayMapOptionsRestart", "mnuTrayMapOptionsFastRestart", "mnuTrayMapOptionsNext"},
        {"mnuTrayWarCenter"},
        {"mnuTrayPunkbuster"},
    };
    QStringList words;
    for (const auto& group : groups) {
        QString word;
        for (const char* name : group) {
            if (name)
                word += rig.item(name)->isEnabled() ? u'1' : u'0';
        }
        words << word;
    }
    return words.join(u' ');
}

// The icon carries the installed theme's name, so a status-notifier panel draws it itself; where
// no theme holds it, the drawing stands in.
TEST(TrayMenu, TheIconIsTheThemesByNameWithTheDrawingAsFallback) {
    // Search paths and theme name are global to the process, so both are kept here and put back at
    // the end for the tests that follow.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    {
        // The inner block ends this program before the theme changes, so the second rig builds its
        // icon afresh under the new theme.
        TrayRig rig;
        ASSERT_NE(rig.start(), nullptr);
        EXPECT_FALSE(rig.tray.icon().isNull());
    }
    QTemporaryDir icons;
    const QString apps = icons.filePath("hicolor/48x48/apps");
    ASSERT_TRUE(QDir().mkpath(apps));
    // The file's base name is the icon name that the theme lookup goes by, and the second half of
    // the test expects it back from the tray icon.
    ASSERT_TRUE(ui::Picture("Program", 48).save(apps + "/rez-uvelvane.png"));
    QFile index(icons.filePath("hicolor/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // Qt takes a folder as an icon theme by its index file, and finds the picture through the
    // subfolder that Directories lists.
    index.write(
        "[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n");
    // Closing writes out the buffered text before Qt reads the index.
    index.close();
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    {
        TrayRig rig;
        ASSERT_NE(rig.start(), nullptr);
        // An icon made from a drawn pixmap has no name, so this tells the theme's icon from the
        // fallback, which a null check could not.
        EXPECT_EQ(rig.tray.icon().name(), "rez-uvelvane");
    }
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

// One program runs through all the steps, and each starts from the states the one before left.
// Reordering the rows changes what they should expect.
TEST(TrayMenu, EnabledStatesFollowTheGameAndTheMoment) {
    TrayRig rig;
    rig.addServer(Game::CoD4).setCvar("sv_punkbuster", "0");
    rig.addServer(Game::CoD, "pw", 28961);
    rig.addServer(Game::CoDUO, "pw", 28962);
    rig.addServer(Game::CoD2, "pw", 28963).setCvar("sv_punkbuster", "0");
    // It answers with a game name that is none of the four, for the last step.
    rig.addServer(Game::CoD4, "pw", 28964).setCvar("gamename", "baseoa");
    // Its password differs from the one the other servers share, which makes the connect fail on
    // rcon.
    rig.addServer(Game::CoD4, "other", 28965);
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    // Only triggers the connect and lets no sequence run to its end, so a step can look at the
    // menu in between.
    const auto press = [&rig, main](int port) {
        rig.fill("127.0.0.1", QString::number(port));
        main->mnuFileConnect->trigger();
    };
    // Returns a callable for the table instead of connecting at once. The port is captured by
    // value because the parameter is gone by the time the step runs.
    const auto connect = [&rig, press](int port) {
        return [&rig, press, port] {
            press(port);
            rig.runToEnd();
        };
    };
    struct Step {
        const char* moment;
        std::function<void()> act;
        const char* states;
    };
    // Read "1000 101 1 1" as the first game submenu alone, Restart and Next without Fast Restart,
    // then War Center and Punkbuster both on. After Call of Duty 2 left "0010 111 1 0", pressing
    // Connect turns Punkbuster back on at once, while the submenus change only when the sequence
    // has run.
    const Step steps[] = {
        {"before the first connect", [] {}, "1111 111 1 1"},
        {"Call of Duty 4 without PunkBuster", connect(28960), "0001 111 0 0"},
        // The game submenus stay as the last game left them.
        {"Disconnect", [main] { main->cmdDisconnect->click(); }, "0001 111 1 1"},
        {"Call of Duty", connect(28961), "1000 101 1 1"},
        {"United Offensive", connect(28962), "0100 101 1 1"},
        {"Call of Duty 2 without PunkBuster", connect(28963), "0010 111 1 0"},
        {"Connect pressed", [press] { press(28960); }, "0010 111 1 1"},
        {"Call of Duty 4 again", [&rig] { rig.runToEnd(); }, "0001 111 0 0"},
        {"a wrong rcon password", connect(28965), "0001 111 1 1"},
        {"a game of another name", connect(28964), "1111 111 1 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.moment);
        step.act();
        EXPECT_EQ(trayStates(rig), QLatin1String(step.states));
    }
    // The last step ended on the unknown game name, which opens all four submenus and leaves this
    // tag.
    EXPECT_EQ(main->GameTag(), "noco");
}

}  // namespace

TEST(TrayMenu, MapItemsAnnounceTheirCommandAndPromoteSaysTheLine) {
    // The address in the line is the Website preference set for each row below.
    const QString promotion = QStringLiteral(
        "say \"^4|| ^7This server is using ^4ReZ UV 9.1 || ^7Visit ^4http://127.0.0.1:8080/uv. "
        "^7Made by ^4Brindlejack. ||\"");
    struct Row {
        const char* item;
        const char* ingameMess;  // [Messages] IngameMess
        QStringList sent;
    };
    // The two Next rows differ in IngameMess alone: "0" sends the announcement before the command,
    // "1" sends the bare command.
    const Row rows[] = {
        {"mnuTrayMapOptionsRestart",
         "0",
         {"Say ^7ReZ UV 9.1 ^4||^7 map restart by ^4Admin", "map_restart"}},
        {"mnuTrayMapOptionsFastRestart",
         "0",
         {"Say ^7ReZ UV 9.1 ^4||^7 fast map restart by ^4Admin", "fast_restart"}},
        {"mnuTrayMapOptionsNext",
         "0",
         {"Say ^7ReZ UV 9.1 ^4||^7 next map by ^4Admin", "map_rotate"}},
        {"mnuTrayMapOptionsNext", "1", {"map_rotate"}},
        // Never announced.
        {"mnuPromote", "0", {promotion}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " IngameMess=" + row.ingameMess);
        TrayRig rig;
        rig.setPref("Web", "Website", "http://127.0.0.1:8080/uv");
        rig.setPref("Messages", "IngameMess", row.ingameMess);
        const simserver::SimGameServer& server = rig.addServer(Game::CoD2);
        ASSERT_NE(rig.startConnected(), nullptr);
        rig.world.run(600);
        // The result is dropped on purpose: the call moves the rig's mark past everything the
        // connect sent, so the next one returns the click's commands alone.
        rig.sent(server);
        // Taken before the click because virtual time passes inside it: an announced row ends at
        // 2000 + 100 = 2100 ms, the others at 100.
        const std::int64_t clickedAt = rig.world.clock.nowMs();

        // True means only that the item exists, as triggering a disabled action does nothing. The
        // commands compared below show that it acted.
        ASSERT_TRUE(rig.click(row.item));
        rig.world.run(100);
        EXPECT_EQ(rig.sent(server), row.sent);
        // The announcement's 2 s ran inside the click.
        EXPECT_EQ(rig.world.clock.nowMs() - clickedAt, (row.sent.size() == 2 ? 2000 : 0) + 100);
    }
}

// The items are enabled before any connect, so both clicks get through to the code that sends.
TEST(TrayMenu, ItemsThatSendMeetTheNotConnectedBoxBeforeTheFirstConnect) {
    TrayRig rig;
    ASSERT_NE(rig.start(), nullptr);
    ASSERT_TRUE(rig.click("mnuTrayMapOptionsRestart"));
    ASSERT_TRUE(rig.click("mnuPromote"));
    // Once for the announced unit, then once for the line.
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList(2, QStringLiteral("You are not connected to a server!")));
}

// The in-game window's Options menu is the tray menu, also where the desktop has no tray.
TEST(TrayMenu, TheInGameWindowPopsItUpWithOrWithoutATray) {
    for (const bool tray : {true, false}) {
        SCOPED_TRACE(tray ? "tray" : "no tray");
        TrayRig rig;
        rig.tray.setAvailable(tray);
        ASSERT_NE(rig.start(), nullptr);
        auto* ingame =
            dynamic_cast<admin::frmIngame*>(rig.forms.show(QLatin1String(admin::frmIngame::kName)));
        ASSERT_NE(ingame, nullptr);
        // The trigger returns with the menu still open, so its visibility and place can be checked
        // right after.
        ingame->mnuOptions->trigger();
        ASSERT_NE(rig.menu(), nullptr);
        EXPECT_TRUE(rig.menu()->isVisible());
        // The expected place is the left end of the menu bar's lower edge, turned into screen
        // coordinates.
        EXPECT_EQ(rig.menu()->pos(), ingame->mapToGlobal(QPoint(0, ingame->menuBar->height())));
        rig.menu()->hide();
    }
}
