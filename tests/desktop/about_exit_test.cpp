// The about window from Help > About and the exit window from the tray menu: the version shown
// once at each opening, Yes ending the program the way every end of it does, and No, Escape and
// the desktop's close leaving everything as it was.

#include "tray_rig.h"

#include "core/main/frm_main.h"
#include "desktop/about/frm_exit.h"
#include "desktop/about/frm_info.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using simserver::Game;

TEST(About, HelpAboutShowsTheVersionOnceAtEachOpening) {
    TrayRig rig;
    rig.setPref("Web", "Website", "http://127.0.0.1:8080/uv");
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        main->mnuHelpInfo->trigger();
        auto* info = rig.forms.find<desktop::frmInfo>(QLatin1String(desktop::frmInfo::kName));
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(info->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(info->windowTitle(), "Info...");
        EXPECT_EQ(info->lblVersion->text(), "Version 9.1");
        EXPECT_EQ(info->lblWebsite->text(), "Website: http://127.0.0.1:8080/uv");
        // OK, then the close box: each unloads the window.
        if (opening % 2)
            info->cmdOK->click();
        else
            info->close();
        rig.world.run(0);
        EXPECT_EQ(rig.forms.find(QLatin1String(desktop::frmInfo::kName)), nullptr);
    }
}

desktop::frmExit* openExit(TrayRig& rig) {
    if (!rig.click("mnuTrayExit"))
        return nullptr;
    return rig.forms.find<desktop::frmExit>(QLatin1String(desktop::frmExit::kName));
}

TEST(Exit, YesEndsTheProgramTheWayEveryEndDoes) {
    TrayRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    rig.setPref("Settings", "mWidth", "15000");
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    main->resize(main->width() + 20, main->height());
    rig.world.run(600);
    rig.sent(server);

    desktop::frmExit* exit = openExit(rig);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_FALSE(exit->isModal());
    EXPECT_EQ(exit->windowTitle(), "Exit ReZ Uvelvane");
    EXPECT_EQ(exit->lblSure->text(), "Are you sure you want to exit?");
    EXPECT_FALSE(exit->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QPoint off =
        exit->frameGeometry().center() - exit->screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2);

    const std::int64_t clickedAt = rig.world.clock.nowMs();
    exit->cmdYes->click();
    rig.world.run(0);

    EXPECT_EQ(rig.quits, 1);
    EXPECT_EQ(rig.quitAtMs, clickedAt);
    // The main window's shutdown: the size saved, the icon removed, at once.
    EXPECT_EQ(rig.pref("Settings", "mWidth"), "15300");
    EXPECT_FALSE(rig.tray.shown());
    EXPECT_EQ(rig.forms.find(QLatin1String(desktop::frmExit::kName)), nullptr);
    // Nothing goes to the server on the way out.
    EXPECT_TRUE(rig.sent(server).isEmpty());
}

TEST(Exit, NoEscapeAndTheDesktopsCloseLeaveEverythingAsItWas) {
    const struct {
        const char* how;
        void (*close)(desktop::frmExit&);
    } ways[] = {
        {"No", [](desktop::frmExit& w) { w.cmdNo->click(); }},
        // Escape pressed while a button has the focus.
        {"Escape", [](desktop::frmExit& w) { QTest::keyClick(w.cmdYes, Qt::Key_Escape); }},
        {"the desktop's close", [](desktop::frmExit& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        TrayRig rig;
        rig.setPref("Settings", "mWidth", "15000");
        core::frmMain* main = rig.start();
        ASSERT_NE(main, nullptr);
        desktop::frmExit* exit = openExit(rig);
        ASSERT_NE(exit, nullptr);

        way.close(*exit);
        rig.world.run(0);

        EXPECT_EQ(rig.forms.find(QLatin1String(desktop::frmExit::kName)), nullptr);
        EXPECT_EQ(rig.quits, 0);
        EXPECT_EQ(rig.pref("Settings", "mWidth"), "15000");
        EXPECT_TRUE(rig.tray.shown());
        EXPECT_TRUE(main->isVisible());
        // It opens again as new.
        EXPECT_NE(openExit(rig), nullptr);
    }
}

TEST(Exit, TakesItsCaptionsFromItsSection) {
    TrayRig rig;
    rig.writeLanguage("Deutsch",
                      "[frmExit]\r\nlblSure=Wirklich beenden?\r\ncmdYes=Ja\r\ncmdNo=Nein\r\n");
    rig.setPref("Settings", "Lang", "Deutsch");
    ASSERT_NE(rig.start(), nullptr);
    desktop::frmExit* exit = openExit(rig);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->lblSure->text(), "Wirklich beenden?");
    EXPECT_EQ(exit->cmdYes->text(), "Ja");
    EXPECT_EQ(exit->cmdNo->text(), "Nein");
    EXPECT_EQ(exit->windowTitle(), "Exit ReZ Uvelvane");
}

}  // namespace
