// The main window's hide/show switch: the tray item with and without a tray on the desktop, its
// captions read from the language at every click, the close box that hides into the same state,
// and the shortcut keys that share it but leave a minimised window minimised.

#include "tray_rig.h"

#include "core/main/frm_main.h"
#include "core/services/tray_menu.h"
#include "ui/mnemonics.h"

#include <gtest/gtest.h>

namespace {

using platform::Ctrl;
using platform::Key;

struct Seen {
    bool visible;
    bool minimised;
    const char* tag;
    const char* caption;
};

void expectSeen(TrayRig& rig, const Seen& seen) {
    core::frmMain& main = *rig.main();
    EXPECT_EQ(main.isVisible(), seen.visible);
    EXPECT_EQ(main.isMinimized(), seen.minimised);
    EXPECT_EQ(main.trayMenu().mainTag(), seen.tag);
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuMainWindowStatus")->text()), seen.caption);
}

TEST(TrayHideShow, TheItemHidesAndShowsTheMainWindow) {
    struct Row {
        const char* name;
        bool tray;
        bool minimisedFirst;
        Seen hidden;
    };
    const Row rows[] = {
        {"with a tray", true, false, {false, false, "WINDOWCLOSED", "Show Window"}},
        {"minimised first", true, true, {false, true, "WINDOWCLOSED", "Show Window"}},
        // Where the desktop has no tray to hide it in, the taskbar keeps it.
        {"without a tray", false, false, {true, true, "WINDOWCLOSED", "Show Window"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TrayRig rig;
        rig.tray.setAvailable(row.tray);
        core::frmMain* main = rig.start();
        ASSERT_NE(main, nullptr);
        if (row.minimisedFirst)
            main->showMinimized();

        ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
        expectSeen(rig, row.hidden);
        // Shown again, and in its normal state.
        ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
        expectSeen(rig, {true, false, "WINDOWOPEN", "Hide Window"});
    }
}

TEST(TrayHideShow, CaptionsComeFromTheChosenLanguageAtEveryClick) {
    TrayRig rig;
    const QByteArray withKeys =
        "[frmTray]\r\nmnuMainWindowStatus=Fenster ausblenden\r\n"
        "mnuMainWindowStatus1=Ausblenden\r\nmnuMainWindowStatus2=Einblenden\r\n"
        "mnuTrayExit=Beenden\r\n";
    rig.writeLanguage("Deutsch", withKeys);
    rig.setPref("Settings", "Lang", "Deutsch");
    ASSERT_NE(rig.start(), nullptr);
    // The load's language pass, then the title from the main window's labels.
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuMainWindowStatus")->text()), "Fenster ausblenden");
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuTrayExit")->text()), "Beenden");
    EXPECT_EQ(ui::ShownCaption(rig.item("mnuTrayTitle")->text()), "ReZ Uvelvane 9.1");

    const struct {
        const char* moment;
        std::function<void()> change;
        const char* caption;
    } clicks[] = {
        {"both keys", [] {}, "Einblenden"},
        {"keys gone from the file", [&rig] { rig.writeLanguage("Deutsch", "[frmTray]\r\n"); }, ""},
        {"English chosen", [&rig] { rig.setPref("Settings", "Lang", "English"); }, "Show Window"},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.moment);
        click.change();
        // Shown, so that each click hides.
        rig.main()->trayMenu().setMainTag("WINDOWOPEN");
        ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
        EXPECT_EQ(ui::ShownCaption(rig.item("mnuMainWindowStatus")->text()), click.caption);
    }
}

TEST(TrayHideShow, TheCloseBoxHidesIntoTheSameState) {
    TrayRig rig;
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    main->close();
    expectSeen(rig, {false, false, "WINDOWCLOSED", "Show Window"});
    ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
    expectSeen(rig, {true, false, "WINDOWOPEN", "Hide Window"});

    // A Tag that is neither: the item does nothing.
    main->trayMenu().setMainTag(QString());
    ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
    expectSeen(rig, {true, false, "", "Hide Window"});
}

TEST(TrayHideShow, ShortcutKeysShareTheSwitchButLeaveAMinimisedWindowMinimised) {
    TrayRig rig;
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    // The page keys are taken only while the keys are switched on.
    rig.keys.tap({Ctrl, Key::NumAdd});
    rig.keys.tap({Ctrl, Key::PageDown});
    expectSeen(rig, {false, false, "WINDOWCLOSED", "Show Window"});
    ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
    expectSeen(rig, {true, false, "WINDOWOPEN", "Hide Window"});

    main->showMinimized();
    rig.keys.tap({Ctrl, Key::PageDown});
    rig.keys.tap({Ctrl, Key::PageUp});
    expectSeen(rig, {true, true, "WINDOWOPEN", "Hide Window"});
    // The tray's own item brings it back in its normal state.
    ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
    ASSERT_TRUE(rig.click("mnuMainWindowStatus"));
    expectSeen(rig, {true, false, "WINDOWOPEN", "Hide Window"});
}

}  // namespace
