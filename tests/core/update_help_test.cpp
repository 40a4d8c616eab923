// The Help menu and the sponsor item: the pages they open, from the built-in addresses and
// from [Web] settings; the updater start, which ends the program only when the updater started;
// and the About window.
#include "join_update_rig.h"

#include "ui/mnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// Pointers to members, so that one table serves the window of any test. The order here is the
// order of the pages in the expected lists; a new item needs an entry in both lists at the same
// place.
QAction* core::frmMain::*const kWebItems[] = {
    &core::frmMain::mnuHelpVisitWebsite, &core::frmMain::mnuHelpVisitForum,
    &core::frmMain::mnuHelpDonate,       &core::frmMain::mnuHelpFMR,
    &core::frmMain::mnuHelpBugReport,    &core::frmMain::mnuHelpManual,
    &core::frmMain::mnuMainSponsor,
};

QStringList openAll(JoinUpdateRig& rig, core::frmMain& main) {
    // Forgets pages opened earlier, so the result holds just this round, one entry for each item
    // that opened a page.
    rig.opened.clear();
    for (QAction* core::frmMain::*item : kWebItems)
        (main.*item)->trigger();
    return rig.opened;
}

TEST(HelpMenu, ThePagesOfTheBuiltInAddresses) {
    JoinUpdateRig rig;
    core::frmMain& main = rig.loadAttached();

    // Compared character by character, so percent codes such as %40 and %2d must reach the browser
    // neither decoded nor encoded again. Adjacent literals are joined first: "PP%" and
    // "2dDonationsBF" make one code.
    EXPECT_EQ(openAll(rig, main),
              QStringList({"https://rez-uvelvane.example", "https://forum.rez-uvelvane.example",
                           "https://payments.example/cgi-bin/"
                           "webscr?cmd=_xclick&business=donations%40rez-uvelvane.example&item_name="
                           "ReZ%20UV&no_shipping=2&no_note=1&tax=0&currency_code=EUR&bn=PP%"
                           "2dDonationsBF&charset=UTF%2d8",
                           "https://farrowmoor.example", "https://forum.rez-uvelvane.example",
                           "https://rez-uvelvane.example/modules.php?mod=manual",
                           "https://farrowmoor.example"}));
    EXPECT_EQ(ui::ShownCaption(main.mnuHelpVisitWebsite->text()), "Visit rez-uvelvane.example");
    EXPECT_EQ(ui::ShownCaption(main.mnuHelpVisitForum->text()), "Visit forum.rez-uvelvane.example");
}

TEST(HelpMenu, ThePagesOfTheWebSettings) {
    JoinUpdateRig rig;
    // The spaces around the address are there to be trimmed. Its closing slash must not be doubled
    // when the manual's path is added, and the built-in address, which has none, gets one.
    rig.setPref("Web", "Website", " http://127.0.0.1:8001/ ");
    rig.setPref("Web", "Forum", "http://127.0.0.1:8002/board");
    rig.setPref("Web", "Donation", "http://127.0.0.1:8003/give");
    rig.setPref("Web", "Sponsor", "http://127.0.0.1:8004");
    // Two more items have no setting of their own here: the bug report opens the forum's page, and
    // mnuHelpFMR the sponsor's.
    core::frmMain& main = rig.loadAttached();

    // The manual follows the web site unless set itself.
    EXPECT_EQ(
        openAll(rig, main),
        QStringList({"http://127.0.0.1:8001/", "http://127.0.0.1:8002/board",
                     "http://127.0.0.1:8003/give", "http://127.0.0.1:8004",
                     "http://127.0.0.1:8002/board", "http://127.0.0.1:8001/modules.php?mod=manual",
                     "http://127.0.0.1:8004"}));
    EXPECT_EQ(main.lblWebsiter->text(), "http://127.0.0.1:8001/");
    // The caption names only the host; scheme, port and path are left out.
    EXPECT_EQ(ui::ShownCaption(main.mnuHelpVisitWebsite->text()), "Visit 127.0.0.1");

    // Stored after the window was loaded and still used by the next click, so the manual's address
    // is read when the item is triggered.
    rig.setPref("Web", "Manual", "http://127.0.0.1:8005/manual");
    rig.opened.clear();
    main.mnuHelpManual->trigger();
    EXPECT_EQ(rig.opened, QStringList("http://127.0.0.1:8005/manual"));
}

TEST(HelpMenu, TheUpdaterEndsTheProgramOnlyWhenItStarted) {
    enum class Updater { Present, Missing, WillNotStart };
    const struct {
        const char* name;
        platform::MsgAnswer answer;
        Updater updater;
        bool ends;
        // A refused start adds a second box after the question; a missing updater replaces the
        // question, so there is just one.
        int boxes;
    } rows[] = {
        {"OK", platform::MsgAnswer::Ok, Updater::Present, true, 1},
        {"Cancel", platform::MsgAnswer::Cancel, Updater::Present, false, 1},
        // Said before the question, in the one box: nothing to agree to.
        {"OK, updater missing", platform::MsgAnswer::Ok, Updater::Missing, false, 1},
        {"OK, updater will not start", platform::MsgAnswer::Ok, Updater::WillNotStart, false, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        JoinUpdateRig rig;
        // An empty file will do, as only its presence counts: the rig's launcher records the start
        // and reports the result set below.
        if (row.updater != Updater::Missing)
            rig.writeFile("Updater.exe", QByteArray());
        rig.launcher.result = row.updater != Updater::WillNotStart;
        core::frmMain& main = rig.loadAttached();
        rig.world.dialogs.answerMessage(row.answer);

        main.mnuHelpUpdater->trigger();
        // Lets virtual time pass, so that a quit put off to a timer is counted as well.
        rig.world.run(2000);

        // at() throws on an empty list, which fails the test instead of reading past the end.
        const auto& first = rig.world.dialogs.shown().at(0);
        if (row.updater == Updater::Missing) {
            EXPECT_TRUE(first.text.startsWith("The program \"Updater.exe\" was not found:"));
            EXPECT_EQ(first.title, "Updater.exe");
        } else {
            EXPECT_EQ(first.text, "To run ReZ Uvelvane Updater, ReZ Uvelvane will be closed!");
            EXPECT_EQ(first.title, "ReZ Uvelvane");
            EXPECT_EQ(first.buttons, platform::MsgButtons::OkCancel);
        }
        EXPECT_EQ(int(rig.world.dialogs.shown().size()), row.boxes);
        // A start is attempted only after an OK to the question, which is not asked when the file
        // is missing. The attempt is recorded even if it fails.
        const bool tried = row.answer == platform::MsgAnswer::Ok && row.updater != Updater::Missing;
        ASSERT_EQ(rig.launcher.starts.size(), tried ? 1u : 0u);
        if (tried) {
            EXPECT_EQ(rig.launcher.starts[0].program,
                      rig.world.services.folder.path("Updater.exe"));
            EXPECT_EQ(rig.launcher.starts[0].workingDir, rig.world.services.folder.root());
        }
        EXPECT_EQ(rig.quits, row.ends ? 1 : 0);
        // The tray icon goes only when the program ends; after a Cancel or a failed start it must
        // still be there.
        EXPECT_EQ(rig.tray.shown(), !row.ends);
    }
}

}  // namespace
