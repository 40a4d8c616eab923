// Disconnect: every control the connect sequence set back to not connected, the tray's game
// items and map options left as they were, the UCON client ended; the same when not connected.
#include "connect_rig.h"

#include "core/main/line_control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

namespace {

using simserver::Game;
using Item = core::TrayMenu::Item;

// Connects to a simulated server, disconnects, and compares the window, the tray, the timers and
// the processes with what is expected. Disconnecting does not restore everything, so the first
// test lists what goes back as well as what stays. The others reach the same operation without a
// connection, through the menu and through a direct call, and then connect once more. Several
// tests first put a control or timer into the opposite state, so that a check cannot pass merely
// because nothing changed.
TEST(Disconnect, ReturnsTheWindowToNotConnected) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    // The password turns up again at the end as the tag of panel 2, which disconnecting leaves in
    // place.
    server.setCvar("g_password", "joinme");
    server.setCvar("sv_punkbuster", "0");
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.world.setPref("Console", "ConsoleStatus", "1");
    rig.connect();
    ASSERT_EQ(main.GameTag(), "cod4");
    // The timer has to run now, or finding it off after the click would mean nothing.
    ASSERT_TRUE(main.tmrConsoleClear.enabled());
    // Icons have no comparison of their own in Qt, so they are rendered to images of one size.
    // This one is taken while connected and must be the same afterwards.
    const QImage joinIcon = main.mnuJoinGameJoinServer->icon().pixmap(13, 13).toImage();
    // Two processes, of which only the one named rezuv-ucon, with id 2, may be ended.
    rig.processes.entries = {{"other.exe", 1}, {"rezuv-ucon", 2}};
    rig.main()->console().append(u"console text");
    // The number of packets before the click; an equal number at the end shows that disconnecting
    // sends nothing.
    const int sentBefore = static_cast<int>(rig.world.network.sent().size());

    main.cmdDisconnect->click();

    EXPECT_TRUE(main.cmdConnect->isEnabled());
    EXPECT_FALSE(main.cmdDisconnect->isEnabled());
    EXPECT_TRUE(main.txtConsole->toPlainText().isEmpty());
    EXPECT_EQ(main.sb1->panelText(2), "Details: disconnected from 127.0.0.1:28960 ");
    EXPECT_EQ(main.sb1->panelText(1), "Connection terminated! ");
    EXPECT_EQ(main.sb1->panelPicture(1).toImage(), main.imgOverig.picture(3).toImage());
    EXPECT_EQ(main.imgServerType->pixmap().toImage(), main.imgOverig.picture(2).toImage());
    EXPECT_EQ(main.lblServerStatus->text(), "Disconnected!");
    EXPECT_FALSE(rig.channelOpen());
    // isHidden() reads the button's own state, whereas isVisible() would also depend on its
    // parents being shown.
    EXPECT_TRUE(main.cmdOptionsSettings->isHidden());
    EXPECT_TRUE(main.cmdOptionsMaps->isHidden());
    EXPECT_TRUE(main.cmdOptionsGametype->isHidden());
    EXPECT_TRUE(main.lblGame->isHidden());
    EXPECT_TRUE(main.imgGame->isHidden());
    EXPECT_EQ(main.lineSubGame->x1(), 10200);
    EXPECT_TRUE(main.cmdOptionsPB->isEnabled());
    EXPECT_TRUE(main.mnuOptionsPunkbuster->isEnabled());
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayPunkbuster));
    for (const QAction* menu : {main.mnuOptionsCoD, main.mnuOptionsCoDUO, main.mnuOptionsCoD2,
                                main.mnuOptionsCoD4, main.mnuOptionsWarCenter})
        EXPECT_TRUE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayWarCenter));
    EXPECT_EQ(main.windowTitle(), "ReZ Uvelvane 9.1 - Not Connected to a server!");
    EXPECT_EQ(main.GameTag(), "noco");
    EXPECT_FALSE(main.tmrConsoleClear.enabled());
    EXPECT_FALSE(main.tmrConsoleStatus.enabled());
    EXPECT_FALSE(main.imgServerType->isHidden());
    EXPECT_FALSE(main.lblServerStatus->isHidden());

    // Left as they were: the tray still offers only Call of Duty 4, and its map options.
    EXPECT_FALSE(rig.trayItem(Item::mnuTrayCoD));
    EXPECT_FALSE(rig.trayItem(Item::mnuTrayCoDUO));
    EXPECT_FALSE(rig.trayItem(Item::mnuTrayCoD2));
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayCoD4));
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayMapOptionsRestart));
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayMapOptionsFastRestart));
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayMapOptionsNext));
    EXPECT_TRUE(main.cmdFastRestartMap->isEnabled());
    EXPECT_EQ(main.sb1->panelTag(2), "joinme");
    EXPECT_EQ(main.mnuJoinGameJoinServer->icon().pixmap(13, 13).toImage(), joinIcon);

    // The UCON client this copy started ends; nothing goes to the server.
    rig.world.run(10);
    // The process ends once the clock has run on, and tmrKillPBUcon has to be off again
    // afterwards.
    EXPECT_EQ(rig.processes.terminated, std::vector<qint64>{2});
    EXPECT_FALSE(main.tmrKillPBUcon.enabled());
    EXPECT_EQ(static_cast<int>(rig.world.network.sent().size()), sentBefore);
}

TEST(Disconnect, RunsAlsoWhenNotConnected) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.fill("", "", "", "");
    rig.processes.entries = {{"rezuv-ucon", 7}};
    // Qt ignores click() on a disabled button, so it is enabled by hand to reach the operation
    // without a connection.
    main.cmdDisconnect->setEnabled(true);

    main.cmdDisconnect->click();

    // With the fields filled with empty texts only the colon between address and port remains.
    EXPECT_EQ(main.sb1->panelText(2), "Details: disconnected from : ");
    EXPECT_EQ(main.sb1->panelText(1), "Connection terminated! ");
    EXPECT_EQ(main.lblServerStatus->text(), "Disconnected!");
    rig.world.run(10);
    // The UCON client is ended here too, although this window never connected.
    EXPECT_EQ(rig.processes.terminated, std::vector<qint64>{7});
}

TEST(Disconnect, TheFileMenuItemAndTheOperationDisconnectToo) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.addServer(Game::CoD);
    rig.connect();
    main.mnuFileDisconnect->trigger();
    EXPECT_FALSE(rig.channelOpen());
    EXPECT_EQ(main.GameTag(), "noco");

    rig.connect();
    // Connecting a second time in the same window has to work first, otherwise the closed channel
    // below would prove nothing.
    ASSERT_TRUE(rig.channelOpen());
    // "/disconnect" and File > Profiles List run it whatever the button's state.
    main.cmdDisconnect->setEnabled(false);
    // The direct call does not pass through the button, so its disabled state must not stop the
    // disconnect.
    core::ConnectSequence::of(main)->Disconnect();
    EXPECT_FALSE(rig.channelOpen());
    EXPECT_EQ(main.sb1->panelText(1), "Connection terminated! ");
}

TEST(Disconnect, ConnectAfterwardsStartsWithTheConsoleTimersOff) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.addServer(Game::CoD2).setCvar("sv_punkbuster", "0");
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.connect();
    main.cmdDisconnect->click();
    // Timer and button are put into the wrong state after the disconnect, so only the new connect
    // can set them right.
    main.tmrConsoleClear.setEnabled(true);
    main.cmdOptionsPB->setEnabled(false);

    main.cmdConnect->click();
    // Checked before runToEnd, so the reset belongs to the start of connecting and not to its
    // successful end.
    EXPECT_FALSE(main.tmrConsoleClear.enabled());
    EXPECT_FALSE(main.tmrConsoleStatus.enabled());
    // Asks for the button's state relative to the main window, so the result does not depend on
    // whether the window itself is enabled at this moment.
    EXPECT_TRUE(main.cmdOptionsPB->isEnabledTo(&main));
    rig.runToEnd();
    EXPECT_TRUE(rig.channelOpen());
}

}  // namespace
