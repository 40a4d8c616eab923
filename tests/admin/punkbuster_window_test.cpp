// The PunkBuster window on the simulated servers: its load, tabs and columns, the player list a
// second after pb_sv_plist in both of PunkBuster's layouts, the row click, every button's
// command, screenshots, the bad-name list and its Remove, refusals and the number filter.
#include "admin_rig.h"

#include "admin/frm_dialog_punkbuster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

using admin::frmDialogPunkbuster;
using simserver::Game;

// A click of the mouse on the row, as the admin makes it.
void clickRow(QTreeWidget* list, int index) {
    // The row must exist, so the list has to be filled before this is called; topLevelItem gives
    // null for an index out of range.
    QTreeWidgetItem* item = list->topLevelItem(index);
    // visualItemRect answers in the coordinates of the viewport, which is why the click goes there
    // and not to the tree widget itself.
    const QRect place = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// Sets up the players and opens the window at once. What the window should find at load, such as a
// language file, cannot be prepared through this struct; such a test builds its own AdminRig.
struct PunkbusterRig {
    explicit PunkbusterRig(Game game = Game::CoD4, const QString& tag = QStringLiteral("cod4"))
        : rig(game, tag) {
        // The server counts slots from 0 and PunkBuster from 1, so these two are listed as 1 and
        // 3. The gap keeps a row's index apart from its slot, and the second name holds a
        // semicolon that would split a command.
        rig.server.setPlayers(
            {SimPlayer(0, QStringLiteral("Big Bad Wolf"), QStringLiteral("192.168.1.20:28960")),
             SimPlayer(2, QStringLiteral("Eve;quit"))});
        window = dynamic_cast<frmDialogPunkbuster*>(
            rig.forms.show(QLatin1String(frmDialogPunkbuster::kName)));
    }
    // Fills the player list: the window reads the reply one second after the click, and the extra
    // 50 ms put the test safely behind that. The request itself is then discarded, so later checks
    // see only their own commands.
    void listPlayers() {
        window->cmdGetPBList->click();
        rig.world.run(1050);
        rig.received();
    }

    AdminRig rig;
    frmDialogPunkbuster* window = nullptr;
};

TEST(PunkbusterWindow, LoadsOnItsFirstTabWithTheListsColumns) {
    PunkbusterRig p;
    ASSERT_NE(p.window, nullptr);
    frmDialogPunkbuster& w = *p.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Punkbuster"));
    // The four tabs share the window's area. Each has its own panel, and just one of the panels is
    // visible at a time.
    EXPECT_EQ(w.ts1->count(), 4);
    EXPECT_EQ(w.ts1->tabText(2), QStringLiteral("Bad Names"));
    EXPECT_TRUE(w.framePlayerlist->isVisible());
    for (QWidget* panel : {w.frameUnban, w.frameBadNames, w.frameAdvanced})
        EXPECT_FALSE(panel->isVisible());

    QStringList headers;
    for (int i = 0; i < w.lv1->columnCount(); ++i)
        headers.append(w.lv1->headerItem()->text(i));
    EXPECT_EQ(headers, (QStringList{"#", "GUID", "IP Address", "Status", "Power", "Auth Rate",
                                    "Rec. SS", "Name"}));
    EXPECT_EQ(w.lv1->columnWidth(1), int(w.lv1->width() * 0.2));
    // The bad-name columns are measured on the player list, not on their own.
    EXPECT_EQ(w.lv2->columnCount(), 3);
    EXPECT_EQ(w.lv2->columnWidth(2), int(w.lv1->width() * 0.354));
    EXPECT_EQ(w.txtGuidBanName->text(), QStringLiteral("???"));
    EXPECT_EQ(w.txtGuidBanIP->text(), QStringLiteral("???"));
    EXPECT_TRUE(w.txtKickName->text().isEmpty());

    w.ts1->setCurrentIndex(3);
    EXPECT_TRUE(w.frameAdvanced->isVisible());
    EXPECT_FALSE(w.framePlayerlist->isVisible());
    // There is no tab with this index. The panel on show must stay, as hiding it without showing
    // another would leave the window blank.
    w.ts1_Click(5);
    EXPECT_TRUE(w.frameAdvanced->isVisible());
    p.rig.world.run(100);
    // Neither opening the window nor changing tabs asks the server for anything; lists come only
    // on a click.
    EXPECT_TRUE(p.rig.received().isEmpty());
}

// The language file and the preference have to be in place before the form is shown, so this test
// does not use PunkbusterRig.
TEST(PunkbusterWindow, CaptionsFollowTheLanguageButTheTitleAndGuidRelax) {
    AdminRig rig;
    // The file translates three captions on purpose, although only the first may change. Had the
    // other two been left out, their staying the same would prove nothing.
    rig.writeFile(QStringLiteral("Lang/Nederlands.ini"),
                  "[frmDialogPunkbuster]\r\ncmdKick=Schop\r\ncmdGuidRelax=Ontspan\r\n"
                  "lblWindowTitle=Titel\r\n");
    rig.world.setPref(QStringLiteral("Settings"), QStringLiteral("Lang"),
                      QStringLiteral("Nederlands"));
    auto* window = dynamic_cast<frmDialogPunkbuster*>(
        rig.forms.show(QLatin1String(frmDialogPunkbuster::kName)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmdKick->text(), QStringLiteral("Schop"));
    EXPECT_EQ(window->cmdGuidRelax->text(), QStringLiteral("PB GuidRelax"));
    EXPECT_EQ(window->lblWindowTitle->text(), QStringLiteral("Punkbuster"));
    // The file has no entry for the tab, so it keeps its built-in caption.
    EXPECT_EQ(window->ts1->tabText(0), QStringLiteral("Playerlist"));
}

TEST(PunkbusterWindow, ListsThePlayersASecondAfterTheListInEitherLayout) {
    // PunkBuster's replies come with or without an OS column and with different text in front.
    // Both layouts must lead to the same rows.
    for (const simserver::PunkBusterLayout& layout :
         {simserver::PunkBusterLayout{},
          simserver::PunkBusterLayout{QStringLiteral("^3"), false}}) {
        SCOPED_TRACE(layout.osColumn);
        PunkbusterRig p;
        p.rig.server.setPunkBusterLayout(layout);
        p.window->cmdGetPBList->click();
        // Still short of the full second: the reply may have come, but nothing is read from it
        // yet. The next 150 ms carry the time past the mark.
        p.rig.world.run(900);
        EXPECT_EQ(p.window->lv1->topLevelItemCount(), 0);
        p.rig.world.run(150);
        // The GUID is made by the simulated server, so it is taken from the row itself and checked
        // only for its length of 32.
        const QString guid = RowTexts(*p.window->lv1->topLevelItem(0))[1];
        EXPECT_EQ(guid.size(), 32);
        // The slot is shown as PunkBuster counts it, 1 and 3 for the server's 0 and 2, and the
        // address has lost its port.
        EXPECT_EQ(ListRows(*p.window->lv1),
                  (QStringList{"1|" + guid + "|192.168.1.20|OK|1|5.0|0|Big Bad Wolf",
                               "3|" + RowTexts(*p.window->lv1->topLevelItem(1))[1] +
                                   "|10.0.0.9|OK|1|5.0|0|Eve;quit"}));
        // The timer fires once for each request. If it stayed on, the list would be read again
        // every second.
        EXPECT_FALSE(p.window->tmrGetPlayerlist.enabled());
        EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("pb_sv_plist")});
    }
}

// Two players whose names differ only in a colour code. With the codes hidden both rows read
// "Bob", so the name no longer tells whom to kick.
TEST(PunkbusterWindow, ColourCodesAreHiddenInTheListAloneWhenTheAdminAsks) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        PunkbusterRig p;
        p.rig.world.setPref("Console", "ColorNames", hide ? "1" : "0");
        p.rig.server.setPlayers(
            {SimPlayer(0, QStringLiteral("^1Bob")), SimPlayer(1, QStringLiteral("Bob"))});
        p.listPlayers();
        frmDialogPunkbuster& w = *p.window;
        ASSERT_EQ(w.lv1->topLevelItemCount(), 2);
        EXPECT_EQ(RowTexts(*w.lv1->topLevelItem(0)).last(), hide ? "Bob" : "^1Bob");
        // The row's slot is what goes: the coloured one is kicked, not its look-alike.
        clickRow(w.lv1, 0);
        w.txtKickTime->setText(QStringLiteral("10"));
        EXPECT_EQ(p.rig.sentBy(w.cmdKick).size(), 1);
        // The one left must be the plain "Bob" in either case, which shows that hiding the code
        // changes the list and not the choice of player.
        ASSERT_EQ(p.rig.server.players().size(), 1);
        EXPECT_EQ(p.rig.server.players()[0].name, "Bob");
    }
}

// Presses the button again 600 ms into the first wait, after the players have changed. Both
// requests reach the server, but the list must end with Ann's row alone, without the two old rows
// from the first reply beside it.
TEST(PunkbusterWindow, ASecondListBeforeTheParseSendsAgainAndReadsOnce) {
    PunkbusterRig p;
    p.listPlayers();
    p.window->cmdGetPBList->click();
    p.rig.world.run(600);
    p.rig.server.setPlayers({SimPlayer(5, QStringLiteral("Ann"))});
    p.window->cmdGetPBList->click();
    p.rig.world.run(1050);
    EXPECT_EQ(p.window->lv1->topLevelItemCount(), 1);
    // The first listing was already taken off by listPlayers(), so these are the two clicks in
    // this test.
    EXPECT_EQ(p.rig.received().size(), 2);
}

// A request that cannot be sent must not empty the list or start the timer; the rows already there
// remain usable.
TEST(PunkbusterWindow, NotConnectedTheListStaysAndOneBoxSaysWhy) {
    PunkbusterRig p;
    p.listPlayers();
    const int listed = p.window->lv1->topLevelItemCount();
    // Makes sure there are rows to lose, as otherwise the comparison below would hold for an empty
    // list too.
    ASSERT_GT(listed, 0);
    p.rig.channel->close();
    p.window->cmdGetPBList->click();
    p.rig.world.run(1050);
    EXPECT_EQ(p.window->lv1->topLevelItemCount(), listed);
    EXPECT_FALSE(p.window->tmrGetPlayerlist.enabled());
    EXPECT_EQ(p.rig.world.dialogs.messages(),
              QStringList{QStringLiteral("You are not connected to a server!")});
}

TEST(PunkbusterWindow, AClickOnARowFillsTheKickBanAndGuidBoxesTheKeyboardDoesNot) {
    PunkbusterRig p;
    p.listPlayers();
    frmDialogPunkbuster& w = *p.window;
    // Selecting in code stands for moving with the arrow keys: the current row changes without a
    // mouse click, and the boxes must stay as they are.
    w.lv1->setCurrentItem(w.lv1->topLevelItem(1));
    EXPECT_TRUE(w.txtKickName->text().isEmpty());

    // One click fills three groups of boxes. The GUID ban gets the name, GUID and address
    // together, so they always describe the same row.
    clickRow(w.lv1, 0);
    EXPECT_EQ(w.txtKickName->text(), QStringLiteral("Big Bad Wolf"));
    EXPECT_EQ(w.txtBanName->text(), QStringLiteral("Big Bad Wolf"));
    EXPECT_EQ(w.txtGuidBanName->text(), QStringLiteral("Big Bad Wolf"));
    EXPECT_EQ(w.txtGuidBanGuid->text(), w.lv1->topLevelItem(0)->text(1));
    EXPECT_EQ(w.txtGuidBanIP->text(), QStringLiteral("192.168.1.20"));
}

// A name that came from a row click is replaced by that row's slot when the command is built. A
// name that was typed goes out as text in quotes and is checked first.
TEST(PunkbusterWindow, KickAndBanActOnTheClickedPlayerBySlotATypedNameAsTyped) {
    PunkbusterRig p;
    p.listPlayers();
    frmDialogPunkbuster& w = *p.window;
    clickRow(w.lv1, 0);
    w.txtKickReason->setText(QStringLiteral("camping"));
    // The time box drops the letter and the minus sign, so the command carries 10.
    QTest::keyClicks(w.txtKickTime, QStringLiteral("1a0-"));
    EXPECT_EQ(p.rig.sentBy(w.cmdKick),
              QStringList{QStringLiteral("pb_sv_Kick 1 10 \"camping\" | \"\"")});
    // The simulated server carried the kick out, so the command was not only well formed but also
    // hit a player.
    EXPECT_EQ(p.rig.server.players().size(), 1);

    // The name would change the command; the slot does not.
    clickRow(w.lv1, 1);
    // The banned player's name holds a semicolon, yet no refusal comes, as the name is not part of
    // the command.
    EXPECT_EQ(p.rig.sentBy(w.cmdBan), QStringList{QStringLiteral("pb_sv_Ban 3 \"\" | \"\"")});
    EXPECT_TRUE(p.rig.server.players().isEmpty());
    EXPECT_TRUE(p.rig.world.dialogs.shown().empty());

    // Typed by the admin, the box goes as typed, unless it would change the command.
    w.txtBanName->setText(QStringLiteral("Eve;quit!"));
    // The box no longer holds the picked name, so it counts as typed, and the semicolon now
    // matters because the text itself would be sent.
    EXPECT_TRUE(p.rig.sentBy(w.cmdBan).isEmpty());
    ASSERT_EQ(p.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(p.rig.world.dialogs.shown()[0].text,
              QStringLiteral("The name \"Eve;quit!\" was not sent: a double quote, \";\", a line "
                             "break or a control character in it would change the command. Type "
                             "the player's slot number instead."));
    w.txtBanName->setText(QStringLiteral("3"));
    // A typed number stays in quotes, unlike the bare 3 sent for the clicked row. The two forms
    // show which way the command was built.
    EXPECT_EQ(p.rig.sentBy(w.cmdBan), QStringList{QStringLiteral("pb_sv_Ban \"3\" \"\" | \"\"")});
}

// Names that would mislead if they were sent. "2" looks like a slot number and would point at Bob,
// and two players read as Mr Q in the list. Only the slot behind the clicked row tells them apart.
TEST(PunkbusterWindow, ANameOfDigitsOrOneThatLostAQuoteIsActedOnByItsOwnSlot) {
    PunkbusterRig p;
    // PunkBuster numbers its slots from 1: "2" is in slot 5, Bob in slot 2; the list drops the
    // quotes of Mr "Q", who then reads as Mr Q.
    p.rig.server.setPlayers(
        {SimPlayer(0, QStringLiteral("Ann")), SimPlayer(1, QStringLiteral("Bob")),
         SimPlayer(3, QStringLiteral("Mr \"Q\"")), SimPlayer(4, QStringLiteral("2")),
         SimPlayer(6, QStringLiteral("Mr Q"))});
    p.listPlayers();
    frmDialogPunkbuster& w = *p.window;
    ASSERT_EQ(w.lv1->topLevelItemCount(), 5);
    ASSERT_EQ(w.lv1->topLevelItem(3)->text(7), QStringLiteral("2"));

    clickRow(w.lv1, 3);
    // Slot 4 on the server is 5 for PunkBuster. The two blanks after it enclose the empty time
    // box.
    EXPECT_EQ(p.rig.sentBy(w.cmdKick), QStringList{QStringLiteral("pb_sv_Kick 5  \"\" | \"\"")});
    clickRow(w.lv1, 2);
    ASSERT_EQ(w.txtKickName->text(), QStringLiteral("Mr Q"));
    // The third row is the player with the quotes, in PunkBuster's slot 4; his look-alike sits in
    // slot 7 and must not be hit.
    EXPECT_EQ(p.rig.sentBy(w.cmdBan), QStringList{QStringLiteral("pb_sv_Ban 4 \"\" | \"\"")});
    QStringList left;
    for (const simserver::Player& player : p.rig.server.players())
        left.append(player.name);
    // Only "2" and the quoted Mr Q are gone. Bob is still there, so the name "2" was not taken for
    // his slot.
    EXPECT_EQ(left,
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Mr Q")}));

    // The GUID ban would carry the name that lost its quote: refused.
    w.txtGuidBanReason->setText(QStringLiteral("aimbot"));
    // A GUID ban has no slot to fall back on and has to carry the name, which here differs from
    // the player's real one.
    EXPECT_TRUE(p.rig.sentBy(w.cmdBanGuid).isEmpty());
    ASSERT_EQ(p.rig.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(p.rig.world.dialogs.shown()[0].text.startsWith(
        QStringLiteral("The name \"Mr Q\" was not sent: the player's name holds a double quote")));
    // Putting the unknown mark in place of the name lifts the refusal; the GUID is what identifies
    // the player.
    w.txtGuidBanName->setText(QStringLiteral("???"));
    EXPECT_EQ(p.rig.sentBy(w.cmdBanGuid).size(), 1);

    // Listed again without that row, its slot may be the next player's: nothing goes.
    clickRow(w.lv1, 0);
    p.rig.server.setPlayers({SimPlayer(1, QStringLiteral("Bob"))});
    // The kick box still says "Ann" from the click, but the fresh list holds only Bob. The picked
    // row has to be looked up again before its slot is used.
    p.listPlayers();
    p.rig.world.dialogs.clearShown();
    EXPECT_TRUE(p.rig.sentBy(w.cmdKick).isEmpty());
    ASSERT_EQ(p.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(
        p.rig.world.dialogs.shown()[0].text,
        QStringLiteral("Nothing was sent: the player list no longer shows \"Ann\" in the slot "
                       "it was picked from. Press Get Player Info and pick the player "
                       "again."));
    // Bob is untouched, so the old slot was not used on whoever is listed now.
    EXPECT_EQ(p.rig.server.players().size(), 1);
}

// Each case fills the named boxes, presses one button and expects exactly one command. An empty
// box is allowed in several of them and leaves its place blank or as empty quotes. The bad name
// goes without quotes, since it takes the rest of the line, and the minimum and maximum of the
// automatic screenshots are sent separately, each from its own box.
TEST(PunkbusterWindow, EveryButtonSendsItsCommand) {
    const struct {
        const char* tab;
        const char* button;
        std::vector<std::pair<const char*, const char*>> boxes;
        const char* command;
    } cases[] = {
        {"Playerlist",
         "cmdBanGuid",
         {{"txtGuidBanGuid", "0123abcd"}, {"txtGuidBanName", "Eve"}, {"txtGuidBanReason", "aim"}},
         "pb_sv_BanGuid \"0123abcd\" \"Eve\" ??? \"aim\""},
        {"Unban", "cmdUnbanGuid", {{"txtUnbanGuid", "0123abcd"}}, "pb_sv_UnBanGuid \"0123abcd\""},
        {"Unban", "cmdUnbanSlotNumber", {{"txtUnbanSlotNumber", "4"}}, "pb_sv_UnBan 4"},
        {"Unban", "cmdUpdateBanFile", {}, "pb_sv_UpdBanFile"},
        {"Bad Names", "cmdBadNamesMinimumCharacters", {}, "pb_sv_MinName "},
        {"Bad Names",
         "cmdBadNamesMinimumCharacters",
         {{"txtBadNamesMinimumCharacters", "3"}},
         "pb_sv_MinName 3"},
        {"Bad Names",
         "cmdBadNameAdd",
         {{"txtBadNameAddName", "bad guy"}, {"txtBadNameAddTime", "30"}},
         "pb_sv_BadName 30 bad guy"},
        {"Other", "cmdGuidRelax", {}, "pb_sv_guidrelax 7"},
        {"Other", "cmdAutoPBSSEnable", {}, "PB_SV_AutoSs 1"},
        {"Other", "cmdAutoPBSSDisable", {}, "PB_SV_AutoSs 0"},
        {"Other",
         "cmdPBAutoSSMin",
         {{"txtPBAutoSSMin", "60"}, {"txtPBAutoSSMax", "900"}},
         "PB_SV_AutoSsFrom \"60\""},
        {"Other", "cmdPBAutoSSMin", {}, "PB_SV_AutoSsFrom \"\""},
        {"Other",
         "cmdPBAutoSSMax",
         {{"txtPBAutoSSMin", "60"}, {"txtPBAutoSSMax", "900"}},
         "PB_SV_AutoSsTo \"900\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PunkbusterRig p;
        for (const auto& [box, text] : c.boxes)
            p.window->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
        auto* button = p.window->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(p.rig.sentBy(button), QStringList{QLatin1String(c.command)});
        EXPECT_TRUE(p.rig.world.dialogs.messages().isEmpty());
    }
}

// Each case puts one unusable text in a box and expects one "Not sent" box and no command. setText
// passes by the key filter, but "1.5" could also be typed, since that filter allows points, so the
// slot needs this check at the click.
TEST(PunkbusterWindow, RefusedBoxesSendNothing) {
    const struct {
        const char* button;
        const char* box;
        const char* text;
    } cases[] = {
        {"cmdUnbanSlotNumber", "txtUnbanSlotNumber", "1.5"},
        {"cmdUnbanGuid", "txtUnbanGuid", "not a guid"},
        {"cmdBanGuid", "txtGuidBanIP", "10.0.0.1;quit"},
        {"cmdBadNameAdd", "txtBadNameAddName", "x;quit"},
        {"cmdPBAutoSSMax", "txtPBAutoSSMax", "9\" ; quit"},
        {"cmdKick", "txtKickName", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PunkbusterRig p;
        // Gives the GUID ban a GUID, so that in its case the address is the box made wrong. The
        // unban case has a separate GUID box and is not affected.
        p.window->txtGuidBanGuid->setText(QStringLiteral("ab"));
        p.window->findChild<QLineEdit*>(QLatin1String(c.box))->setText(QLatin1String(c.text));
        EXPECT_TRUE(
            p.rig.sentBy(p.window->findChild<QPushButton*>(QLatin1String(c.button))).isEmpty());
        ASSERT_EQ(p.rig.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(p.rig.world.dialogs.shown()[0].title, QStringLiteral("Not sent"));
    }
}

// From "1a2.5 -x" the box keeps "12.5 " with the blank at the end. Return adds nothing, and
// Backspace still works and takes that blank away.
TEST(PunkbusterWindow, TheNumberBoxesTakeDigitsPointsAndBlanksOnly) {
    PunkbusterRig p;
    for (QLineEdit* box :
         {p.window->txtKickTime, p.window->txtUnbanSlotNumber, p.window->txtBadNameAddTime}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::keyClicks(box, QStringLiteral("1a2.5 -x"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), QStringLiteral("12.5 "));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("12.5"));
    }
    // The box for the shortest name has no such filter and takes letters and a minus sign.
    QTest::keyClicks(p.window->txtBadNamesMinimumCharacters, QStringLiteral("a-1"));
    EXPECT_EQ(p.window->txtBadNamesMinimumCharacters->text(), QStringLiteral("a-1"));
}

TEST(PunkbusterWindow, ScreenshotOfTheSelectedRowThenAnEmptyReplyBuffer) {
    PunkbusterRig p;
    p.listPlayers();
    // Listing the players selects no row, so the button has nobody to act on and says so in place
    // of sending.
    EXPECT_TRUE(p.rig.sentBy(p.window->cmdTakeScreenshot).isEmpty());
    ASSERT_EQ(p.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(p.rig.world.dialogs.shown()[0].text,
              QStringLiteral("Select a player from the list first!"));
    EXPECT_EQ(p.rig.world.dialogs.shown()[0].icon, platform::MsgIcon::Critical);

    // Being the current row is enough for a screenshot; unlike the kick and ban boxes it needs no
    // mouse click.
    p.window->lv1->setCurrentItem(p.window->lv1->topLevelItem(1));
    p.rig.replyBuffer.append(QStringLiteral("earlier reply"));
    p.window->cmdTakeScreenshot->click();
    // The old reply is gone as soon as the click returns, before any time has passed, so nothing
    // earlier can be mistaken for the answer to this request.
    EXPECT_TRUE(p.rig.replyBuffer.isEmpty());
    p.rig.world.run(600);
    // The second row is the player in server slot 2, which PunkBuster calls 3.
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("pb_sv_getss 3")});
    EXPECT_TRUE(p.rig.console.text().contains(QStringLiteral("Screenshot request sent to 3")));
}

TEST(PunkbusterWindow, BadNameListWithoutDeletedEntriesAndRemoveListsAgain) {
    PunkbusterRig p;
    // Run directly on the server, these commands prepare its bad-name list without counting as
    // sent by the window. The last one deletes the first entry, which leaves a gap in the
    // numbering.
    for (const char* command : {"pb_sv_BadName 30 idiot", "pb_sv_BadName 0 bad  word",
                                "pb_sv_BadName 60 noob", "pb_sv_BadNameDel 1"})
        p.rig.server.execute(QLatin1String(command));
    frmDialogPunkbuster& w = *p.window;
    w.ts1->setCurrentIndex(2);
    w.cmdBadNamesList->click();
    p.rig.world.run(1050);
    // The entries keep their numbers 2 and 3 after the deletion, so a row's number is not its
    // position. The two blanks in "bad  word" show as one.
    EXPECT_EQ(ListRows(*w.lv2), (QStringList{"2|0|bad word", "3|60|noob"}));
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("pb_sv_BadNameList")});

    // The click returns after the wait; the list comes a second later.
    w.lv2->setCurrentItem(w.lv2->topLevelItem(1));
    w.cmdBadNamesRemove->click();
    p.rig.world.run(50);
    // fresh() gives the commands with their arrival times, which are needed to measure the wait
    // between them.
    const auto sent = p.rig.fresh();
    ASSERT_EQ(sent.size(), 2u);
    // The number sent comes from the row's first column; its position in the list would have been
    // 2.
    EXPECT_EQ(sent[0].command, QStringLiteral("pb_sv_BadNameDel 3"));
    EXPECT_EQ(sent[1].command, QStringLiteral("pb_sv_BadNameList"));
    EXPECT_EQ(sent[1].atMs - sent[0].atMs, 1000);
    // The second list is read one second after its own request, not after the click on Remove.
    p.rig.world.run(1000);
    EXPECT_EQ(ListRows(*w.lv2), QStringList{"2|0|bad word"});

    // Nothing chosen: nothing deleted, yet listed again.
    w.lv2->clearSelection();
    w.cmdBadNamesRemove->click();
    p.rig.world.run(1050);
    // Only the request for the list went out, so an empty selection does not lead to a delete
    // command without a number.
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("pb_sv_BadNameList")});
    EXPECT_EQ(ListRows(*w.lv2), QStringList{"2|0|bad word"});
}

// Closes the window while the player list is still due. The run goes past that second, so a timer
// that outlived the window would fire here on a form already unloaded.
TEST(PunkbusterWindow, OkAndTheCloseBoxUnloadItAndItsPendingList) {
    PunkbusterRig p;
    p.window->cmdGetPBList->click();
    p.window->cmdOK->click();
    p.rig.world.run(1050);
    EXPECT_EQ(p.rig.forms.find(QLatin1String(frmDialogPunkbuster::kName)), nullptr);

    auto* again = dynamic_cast<frmDialogPunkbuster*>(
        p.rig.forms.show(QLatin1String(frmDialogPunkbuster::kName)));
    ASSERT_NE(again, nullptr);
    // The window is a new one: neither rows nor the request of the closed window carry over.
    EXPECT_EQ(again->lv1->topLevelItemCount(), 0);
    again->close();
    // Without time passing, the waiting events alone must be enough to unload the form after the
    // close box.
    p.rig.world.clock.flushEvents();
    EXPECT_EQ(p.rig.forms.find(QLatin1String(frmDialogPunkbuster::kName)), nullptr);
}

}  // namespace
