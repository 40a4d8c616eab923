// Kick Center as a window: its load, the player list from a fresh status, the tabs and timers,
// the local ban list with its unbans, and closing it.
#include "admin_rig.h"

#include "base/helpers/list_file.h"
#include "lang/texts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>

namespace {

using admin::frmDialogKickCenter;
using simserver::Game;

// Rows are found by the text the list shows, so callers pass a name without its colour codes: "P7"
// finds the entry that the file holds as "^1P7".
bool selectBan(frmDialogKickCenter& window, const QString& name) {
    return selectRow(*window.lstLocalBans, name);
}

TEST(KickCenterWindow, LoadsTheReasonHistoryAndTheLocalBansAndSendsNothing) {
    AdminRig rig;
    // Both files are written before the window is opened, because its load is what reads them.
    rig.writeFile(QStringLiteral("Logs/KickCenter/Reason.log"),
                  "camping\r\nspawn killing, twice\r\n\r\n");
    rig.writeFile(QStringLiteral("Bans.lst"), "Bob\r\nEve, Max\r\n");
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    rig.world.run(300);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kick Center"));
    // Whole lines, commas kept, the empty one too; the box itself starts empty.
    EXPECT_EQ(items(*window->cbReason),
              (QStringList{QStringLiteral("camping"), QStringLiteral("spawn killing, twice"),
                           QString()}));
    EXPECT_EQ(window->cbReason->currentText(), QString());
    // The ban list reads item by item: the comma splits a line.
    EXPECT_EQ(items(*window->lstLocalBans),
              (QStringList{QStringLiteral("Bob"), QStringLiteral("Eve"), QStringLiteral("Max")}));
    EXPECT_EQ(window->lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(window->ckNoReason->isChecked());
    EXPECT_EQ(window->txtKickBanTime->text(), QStringLiteral("300"));
    EXPECT_TRUE(window->frameKickBan->isVisible());
    EXPECT_FALSE(window->frameUnban->isVisible());
    EXPECT_TRUE(window->pbGetPlayerInfo->isHidden());
    EXPECT_FALSE(window->tmrGetPlayerInfo.enabled());
    // Opening the window must not query the server; the player list above is empty until the user
    // asks for it.
    EXPECT_TRUE(rig.received().isEmpty());

    const QStringList titles = {"Num",          "Score",   "Ping",  "Guid", "Player",
                                "Last message", "Address", "Qport", "Rate"};
    // Each share is a fraction of the list's whole width. They add up to 0.97, so the nine columns
    // fit and leave a little room over.
    const double shares[] = {0.06, 0.07, 0.06, 0.17, 0.2, 0.13, 0.15, 0.066, 0.064};
    ASSERT_EQ(window->lv1->columnCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(window->lv1->headerItem()->text(i), titles[i]);
        // The product is cut down to a whole pixel, not rounded: at a width of 610 the Guid column
        // would take 0.17 * 610 = 103.7, so 103. The comparison is exact, so code that rounds
        // instead would fail here.
        EXPECT_EQ(window->lv1->columnWidth(i), int(window->lv1->width() * shares[i])) << i;
    }
}

TEST(KickCenterWindow, TabsShowTheirPanel) {
    AdminRig rig;
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    window->ts1->setCurrentIndex(1);
    EXPECT_FALSE(window->frameKickBan->isVisible());
    EXPECT_TRUE(window->frameUnban->isVisible());
    // A click reported for index 3 switches nothing; the panel chosen by tab 1 has to stay up.
    window->ts1_Click(3);
    EXPECT_TRUE(window->frameUnban->isVisible());
    window->ts1->setCurrentIndex(0);
    EXPECT_TRUE(window->frameKickBan->isVisible());
    EXPECT_FALSE(window->frameUnban->isVisible());
}

TEST(KickCenterWindow, GetPlayerInfoListsAFreshStatusASecondLater) {
    AdminRig rig(Game::CoD4, QStringLiteral("cod4"));
    // The names carry colour codes at the start and in the middle, to show below that the list
    // strips them wherever they stand.
    rig.server.setPlayers(
        {SimPlayer(3, QStringLiteral("^1Bob^7")), SimPlayer(5, QStringLiteral("The ^2Big^7 One"))});
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    rig.console.append(QStringLiteral("\r\nold text"));
    // The list owns this row from its construction, so the refill may delete it and the test must
    // not. It stands for an earlier listing.
    new QTreeWidgetItem(window->lv1, QStringList{QStringLiteral("stale")});

    window->cmdGetPlayerInfo->click();
    EXPECT_FALSE(rig.console.text().contains(u"old text"));
    // 950 ms stops just short of the one second wait. The 100 ms run further down brings the total
    // to 1050 ms and so crosses it.
    rig.world.run(950);
    EXPECT_EQ(rig.received(), QStringList{QStringLiteral("status")});
    // What was listed stays until the server has listed its players again.
    ASSERT_EQ(window->lv1->topLevelItemCount(), 1);
    EXPECT_EQ(window->lv1->topLevelItem(0)->text(0), QStringLiteral("stale"));
    rig.world.run(100);
    ASSERT_EQ(window->lv1->topLevelItemCount(), 2);
    // The cells follow the header order checked in the load test: "100003" is the Guid, "0" the
    // Last message, "12345" the Qport and "25000" the Rate.
    EXPECT_EQ(
        RowTexts(*window->lv1->topLevelItem(0)),
        (QStringList{"3", "12", "48", "100003", "Bob", "0", "10.0.0.9:28960", "12345", "25000"}));
    EXPECT_EQ(window->lv1->topLevelItem(1)->text(4), QStringLiteral("The Big One"));
    // A refill leaves no row selected, so the user has to pick a player again before acting on
    // one.
    EXPECT_TRUE(window->lv1->selectedItems().isEmpty());
    EXPECT_FALSE(window->tmrGetPlayerInfo.enabled());
    EXPECT_EQ(window->pbGetPlayerInfo->value(), 0);
}

// The tooltip a hover over the cell brings, empty for none.
QString tipOver(QTreeWidget& list, const QTreeWidgetItem* row, int column) {
    // The rectangle is in viewport coordinates, as is the column position below. Only its vertical
    // centre is used; the horizontal place comes from the column, 4 pixels in from its left edge
    // so that the point falls inside the cell.
    const QRect cell = list.visualItemRect(row);
    const QPoint at(list.columnViewportPosition(column) + 4, cell.center().y());
    QHelpEvent hover(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    // The event goes to the viewport, which is where an item view receives its hover events.
    // sendEvent returns only after it has been handled, so the tooltip can be read straight away.
    QApplication::sendEvent(list.viewport(), &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(KickCenterWindow, AGuidCutInItsCellIsWholeInItsTooltipAndForAssistiveTechnology) {
    AdminRig rig;
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    window->show();
    window->resize(window->width() + 400, window->height());
    const QString guid = QStringLiteral("6020c32bd230f4e1a7c9b8d6e5f40312");
    auto* row = new QTreeWidgetItem(
        window->lv1, QStringList{"3", "12", "48", guid, "Bob", "0", "10.0.0.9:28960", "1", "2"});
    // The rest of the test proves something only if the text is wider than its column, so this is
    // asserted first. The guid has 32 characters and the column gets 0.17 of the list's width.
    ASSERT_LT(window->lv1->columnWidth(3), window->lv1->fontMetrics().horizontalAdvance(guid));

    // A cell its text fits has no tooltip.
    EXPECT_EQ(tipOver(*window->lv1, row, 0), QString());
    EXPECT_EQ(tipOver(*window->lv1, row, 3), guid);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->lv1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    // Row 0 is the first player, not the header, and column 3 is the Guid. The accessible name has
    // to be the full text even though the cell paints only part of it.
    QAccessibleInterface* cell = list->tableInterface()->cellAt(0, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), guid);
}

TEST(KickCenterWindow, GetPlayerInfoWithoutAReplyLeavesTheListEmpty) {
    AdminRig rig;
    // The server does have players, so the empty list at the end is caused by the silence and not
    // by an empty server.
    rig.server.setPlayerCount(2);
    rig.server.setSilent(true);
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    window->cmdGetPlayerInfo->click();
    // Asked once more before the list is given up.
    EXPECT_TRUE(
        rig.world.clock.runUntil([&] { return !window->tmrGetPlayerInfo.enabled(); }, 10000));
    // Giving up ends the wait as well as the listing: the timer is off by now, and the two
    // requests below are all that was sent.
    EXPECT_EQ(window->lv1->topLevelItemCount(), 0);
    EXPECT_EQ(rig.received(), QStringList({"status", "status"}));
}

TEST(KickCenterWindow, NoReasonDisablesTheReasonBoxWithinATick) {
    AdminRig rig;
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    window->ckNoReason->setChecked(true);
    // The reason box follows the check box through the window's timer, so one full interval is run
    // before each look at it.
    rig.world.run(frmDialogKickCenter::kTimerIntervalMs);
    EXPECT_FALSE(window->cbReason->isEnabled());
    window->ckNoReason->setChecked(false);
    rig.world.run(frmDialogKickCenter::kTimerIntervalMs);
    EXPECT_TRUE(window->cbReason->isEnabled());
}

TEST(KickCenterWindow, BanListRoundTripThroughUnban) {
    // Call of Duty 4 lists each name with a colour reset after it.
    AdminRig rig(Game::CoD4, QStringLiteral("cod4"));
    // Each name tests a different rule: one has a colour code, one has a comma that would split a
    // line of the file, and one is the word that the server takes for every player.
    rig.server.setPlayers({SimPlayer(3, QStringLiteral("^1Bob")),
                           SimPlayer(4, QStringLiteral("Smith, John")),
                           SimPlayer(5, QStringLiteral("all"))});
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    // Players can be selected by number only once a status has filled the list, so this has to
    // come before the loop.
    AdminRig::listPlayers(rig.world, *window);
    for (const char* num : {"3", "4", "5"}) {
        ASSERT_TRUE(AdminRig::select(*window, QString::fromLatin1(num)));
        window->cmdClientBan->click();
        rig.actionEnded();
        rig.world.run(2500);
    }
    // The names as the server keeps them with its bans; the one no unban can name is left out.
    EXPECT_EQ(rig.server.bannedNames(),
              (QStringList{QStringLiteral("^1Bob"), QStringLiteral("Smith, John"),
                           QStringLiteral("all")}));
    // The colour code is stored because the server knows the ban by that exact name. The quotes
    // keep the comma from splitting the entry when the file is read again.
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("^1Bob\r\n\"Smith, John\"\r\n"));
    EXPECT_EQ(rig.world.dialogs.messages().size(), 1);

    // Loaded again, each name is whole, shown without its colours.
    window->cmdClose->click();
    // The form leaves the registry only when its queued events have run. From then on the old
    // pointer is dead, and it is assigned anew before its next use.
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(QLatin1String(frmDialogKickCenter::kName)), nullptr);
    window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(items(*window->lstLocalBans),
              (QStringList{QStringLiteral("Bob"), QStringLiteral("Smith, John")}));

    // Called for its effect: it hands over the commands that have arrived and starts afresh.
    // Without it the check after the loop would also see the commands of the listing and the three
    // bans.
    rig.received();
    rig.world.dialogs.clearShown();
    // Nothing is selected in the newly loaded list, so this click must end in a message and send
    // no command.
    window->cmdLocalUnban->click();
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList{QStringLiteral("Type or select a username to unban.")});
    EXPECT_EQ(rig.world.dialogs.shown().back().title, QStringLiteral("Unban"));
    for (const char* shown : {"Bob", "Smith, John"}) {
        ASSERT_TRUE(selectBan(*window, QString::fromLatin1(shown)));
        window->cmdLocalUnban->click();
        rig.actionEnded();
        rig.world.run(700);
    }
    // The row was picked as "Bob" but the command carries "^1Bob". The unban has to use the stored
    // name, since the server holds the ban under that one.
    EXPECT_EQ(rig.received(), (QStringList{QStringLiteral("unbanuser \"^1Bob\""),
                                           QStringLiteral("unbanuser \"Smith, John\"")}));
    // The server lifted both bans; the one by number stays for the server's own tools.
    EXPECT_EQ(rig.server.bannedNames(), QStringList{QStringLiteral("all")});
    EXPECT_TRUE(items(*window->lstLocalBans).isEmpty());
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QString());
    // This is still the box from the click without a selection; neither of the two real unbans
    // added another.
    EXPECT_EQ(rig.world.dialogs.messages().size(), 1);
}

TEST(KickCenterWindow, UnbanNameSendsTheTypedNameAndLeavesTheList) {
    AdminRig rig;
    rig.writeFile(QStringLiteral("Bans.lst"), "Bob\r\n");
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    // Each step has either a command or a message, and the other pointer is null. The loop turns a
    // null into an empty list, so a refused name must send nothing and an accepted one must show
    // no box.
    const struct {
        const char* typed;
        const char* sent;     // null when refused
        const char* message;  // the box's text, when refused
    } steps[] = {
        {"Eve", "unbanuser \"Eve\"", nullptr},
        {"The Big One", "unbanuser \"The Big One\"", nullptr},
        {"", nullptr, "Type or select a username to unban."},
        {"a\"b", nullptr,
         "The name \"a\"b\" was not sent: a double quote, \";\", a line break or a control "
         "character in it would change the command."},
        {"x;quit", nullptr,
         "The name \"x;quit\" was not sent: a double quote, \";\", a line break or a control "
         "character in it would change the command."},
        {"all", nullptr,
         "The name \"all\" was not sent: the server reads it as every player on the server."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        // Messages are cleared for each step, and received() empties itself when read, so both
        // checks below see this step alone.
        rig.world.dialogs.clearShown();
        window->txtUnbanName->setText(QString::fromLatin1(step.typed));
        window->cmdUnbanName->click();
        rig.actionEnded();
        rig.world.run(700);
        EXPECT_EQ(rig.received(),
                  step.sent ? QStringList{QString::fromLatin1(step.sent)} : QStringList());
        EXPECT_EQ(rig.world.dialogs.messages(),
                  step.message ? QStringList{QString::fromLatin1(step.message)} : QStringList());
    }
    // Typed names go to the server only. The stored list and its file come through all six steps
    // as they were.
    EXPECT_EQ(items(*window->lstLocalBans), QStringList{QStringLiteral("Bob")});
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Bob\r\n"));
}

TEST(KickCenterWindow, LocalUnbanDropsAnEntryNoUnbanCouldName) {
    AdminRig rig;
    // These entries are put straight into the file, because a name like these would be refused
    // when typed. The user still needs a way to get rid of them.
    rig.writeFile(QStringLiteral("Bans.lst"), "x;quit\r\nall\r\nBob\r\n");
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    for (const char* entry : {"x;quit", "all"}) {
        ASSERT_TRUE(selectBan(*window, QString::fromLatin1(entry)));
        window->cmdLocalUnban->click();
        rig.actionEnded();
        rig.world.run(100);
    }
    // Nothing may be sent for either entry: the ";" would end the command early and let "quit"
    // follow, and "all" would address every player.
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_EQ(rig.world.dialogs.messages(),
              (QStringList{QStringLiteral("\"x;quit\" was removed from the local ban list and "
                                          "nothing was sent: unbanuser cannot lift a ban by this "
                                          "name."),
                           QStringLiteral("\"all\" was removed from the local ban list and "
                                          "nothing was sent: unbanuser cannot lift a ban by this "
                                          "name.")}));
    EXPECT_EQ(items(*window->lstLocalBans), QStringList{QStringLiteral("Bob")});
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Bob\r\n"));
}

// A long list is shown over several turns of the loop; an unban made meanwhile, and a close,
// act on the list as it stands in the file.
TEST(KickCenterWindow, ALongLocalBanListFillsAsItIsShownAndActionsMeanwhileStayRight) {
    AdminRig rig;
    QStringList kept;
    QStringList shown;
    QByteArray file;
    // Seven rows more than three slices, so three turns of the loop cannot finish the list. Every
    // seventh name, starting with number 0, has a colour code in the file but not in the window.
    for (qsizetype i = 0; i < 3 * frmDialogKickCenter::kBanRowsPerSlice + 7; ++i) {
        const QString name = (i % 7 ? QStringLiteral("P%1") : QStringLiteral("^1P%1")).arg(i);
        kept.append(name);
        shown.append(QStringLiteral("P%1").arg(i));
        file += name.toLatin1() + "\r\n";
    }
    rig.writeFile(QStringLiteral("Bans.lst"), file);

    // Closed before the list is whole: the rest is never shown on a window that is gone.
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    // The window has to be only partly filled here, or the close below would not interrupt
    // anything.
    ASSERT_LT(rowCount(*window->lstLocalBans), kept.size());
    window->cmdClose->click();
    rig.world.clock.flushEvents();
    // Time for any slice still queued to run after the close. The file must then match byte for
    // byte, which it would not if the partial list had been saved.
    rig.world.run(100);
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")).toLatin1(), file);

    window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    ASSERT_LT(rowCount(*window->lstLocalBans), kept.size());
    // 7 is a multiple of 7, so this row is "^1P7" in the file, and the command below must carry
    // that form.
    ASSERT_TRUE(selectBan(*window, QStringLiteral("P7")));
    window->cmdLocalUnban->click();
    rig.actionEnded();
    rig.world.run(100);
    EXPECT_EQ(rig.received(), QStringList{QStringLiteral("unbanuser \"^1P7\"")});
    // Both lists were built in step, so index 7 is the same ban in each.
    kept.removeAt(7);
    shown.removeAt(7);
    // The fill has finished by now. It must have gone on from the shortened list, without skipping
    // or repeating a row and without bringing P7 back.
    EXPECT_EQ(items(*window->lstLocalBans), shown);
    QStringList read;
    base::LoadListFromFile(rig.world.services.folder.path(QStringLiteral("Bans.lst")), read);
    EXPECT_EQ(read, kept);
}

// The list is written apart from the window, here taking 10 s a write: closed and opened again
// meanwhile, Kick Center shows the list its unban left, and a ban made before that write has
// ended is written after it; the file changes only as each write ends.
TEST(KickCenterWindow, OpenedAgainWhileItsListIsWrittenShowsAndKeepsWhatTheLastOneLeft) {
    AdminRig rig;
    rig.world.files.setWriteMs(10000);
    rig.server.setPlayers({SimPlayer(3, QStringLiteral("Max"))});
    rig.writeFile(QStringLiteral("Bans.lst"), "Bob\r\nEve\r\n");
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(selectBan(*window, QStringLiteral("Bob")));
    window->cmdLocalUnban->click();
    rig.actionEnded();
    // The window shows the removal at once and does not wait for the 10 s write to end.
    EXPECT_EQ(items(*window->lstLocalBans), QStringList{QStringLiteral("Eve")});
    window->cmdClose->click();
    rig.world.clock.flushEvents();
    ASSERT_EQ(rig.forms.find(QLatin1String(frmDialogKickCenter::kName)), nullptr);
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Bob\r\nEve\r\n"));

    window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    // The file still names Bob at this point, so the reopened window cannot have taken its list
    // from the disk; it has to come from what the last window left.
    EXPECT_EQ(items(*window->lstLocalBans), QStringList{QStringLiteral("Eve")});
    AdminRig::listPlayers(rig.world, *window);
    ASSERT_TRUE(AdminRig::select(*window, QStringLiteral("3")));
    window->cmdClientBan->click();
    rig.actionEnded();
    EXPECT_EQ(items(*window->lstLocalBans),
              (QStringList{QStringLiteral("Eve"), QStringLiteral("Max")}));
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Bob\r\nEve\r\n"));
    // The unban's write ends within this run and leaves Eve alone. Only then does the ban's write
    // start, so Max reaches the file in the second run.
    rig.world.run(10000);
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Eve\r\n"));
    rig.world.run(10000);
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Eve\r\nMax\r\n"));
    // One write for the unban and one for the ban: closing and reopening the window added none.
    EXPECT_EQ(rig.world.files.written().size(), 2u);
}

TEST(KickCenterWindow, WhileNotConnectedTheLocalUnbanIsOffAndUnbanNameMeetsTheMessage) {
    AdminRig rig(Game::CoD, QStringLiteral("noco"));
    rig.channel->close();
    rig.writeFile(QStringLiteral("Bans.lst"), "Bob\r\n");
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    // The controls are switched on the timer's tick, so one interval has to pass before their
    // state is read.
    rig.world.run(frmDialogKickCenter::kTimerIntervalMs);
    EXPECT_FALSE(window->cmdLocalUnban->isEnabled());
    EXPECT_FALSE(window->lstLocalBans->isEnabled());
    EXPECT_TRUE(window->txtUnbanName->isEnabled());
    EXPECT_TRUE(window->cmdUnbanName->isEnabled());
    window->txtUnbanName->setText(QStringLiteral("Bob"));
    // This button stays enabled without a connection, and the click is answered with a message
    // instead of a command.
    window->cmdUnbanName->click();
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList{QStringLiteral("You are not connected to a server!")});

    // The tag alone brings the controls back; the channel closed above is not opened again.
    rig.tag = QStringLiteral("cod");
    rig.world.run(frmDialogKickCenter::kTimerIntervalMs);
    EXPECT_TRUE(window->cmdLocalUnban->isEnabled());
    EXPECT_TRUE(window->lstLocalBans->isEnabled());
}

TEST(KickCenterWindow, ClosedDuringAnActionsWaitFinishesItAndThenUnloads) {
    AdminRig rig;
    rig.server.setPlayers({SimPlayer(3, QStringLiteral("Bob"))});
    frmDialogKickCenter* window = rig.kickCenter();
    ASSERT_NE(window, nullptr);
    AdminRig::listPlayers(rig.world, *window);
    ASSERT_TRUE(AdminRig::select(*window, QStringLiteral("3")));
    // Discards the commands sent for the listing, so that the check at the end sees only those of
    // the ban.
    rig.received();
    bool hiddenButLoaded = false;
    // Scheduled before the click, so that the close lands 500 ms into the action's wait. Closing
    // there must hide the window but keep it registered, because the action still needs it.
    rig.world.clock.schedule(500, [&] {
        window->close();
        rig.world.clock.flushEvents();
        hiddenButLoaded = !window->isVisible() &&
                          rig.forms.find(QLatin1String(frmDialogKickCenter::kName)) == window;
    });
    window->cmdClientBan->click();
    rig.actionEnded();
    rig.world.run(100);
    rig.world.clock.flushEvents();
    EXPECT_TRUE(hiddenButLoaded);
    // The announcement comes before the ban. No reason was entered, so nothing stands between the
    // "^7" and the closing "^4||".
    EXPECT_EQ(rig.received(), (QStringList{QStringLiteral("Say ^4||^7 Bob is banned by Admin "
                                                          "^4Reason: ^7 ^4||"),
                                           QStringLiteral("banClient \"3\"")}));
    // The ban is recorded even though the window was hidden before the action ended; only after
    // that does the form leave the registry.
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Bob\r\n"));
    EXPECT_EQ(rig.forms.find(QLatin1String(frmDialogKickCenter::kName)), nullptr);
}

}  // namespace
