// The Call of Duty maps window on a simulated Call of Duty server: the load's queries, the
// current-map display, the map buttons, Restart and Next Map, and closing during a wait.
#include "maps_rig.h"

#include "maps/installed_map_list.h"
#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/model/catalogues.h"
#include "maps/sorted_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <functional>

namespace {

using maps::MapsWindow;

const QString kWindow = QStringLiteral("frmDialogCoDMaps");

// The server reports every value with "^7" after it ("mp_harbor^7"), and a stock map still
// shows its own picture.
struct RunningCase {
    // Becomes part of the test's name, so it has to differ from case to case.
    const char* name;
    // What the simulated server holds, before it adds its own colour reset to the reply.
    QString mapname;
    // The number shownPicture() must report; the cases added by hand, whose names match no row
    // exactly, all expect 17.
    int picture;
    QString label;
};

// One case for each row of the catalogue, then four for names that are close to a row or foreign
// to it. In the colour case the server replies "mp_harbor^7^7"; taking off one reset leaves
// "mp_harbor^7", which is no longer a row's code, so the label shows it in full with the picture
// of an unknown map.
std::vector<RunningCase> runningCases() {
    std::vector<RunningCase> cases;
    for (const maps::MapRow& row : maps::kCoDMaps.rows) {
        cases.push_back({row.code, QLatin1String(row.code), row.picture,
                         QLatin1String("Currently running: ") + QLatin1String(row.code)});
    }
    // Codes are compared with their case: the capitals get the same picture as a custom map, and
    // the label keeps the server's spelling.
    cases.push_back({"other case", "MP_HARBOR", 17, "Currently running: MP_HARBOR"});
    cases.push_back({"custom map", "mp_toujane_beta", 17, "Currently running: mp_toujane_beta"});
    // Only the one colour reset the server adds goes; a code of the name's own stays.
    cases.push_back({"own colour code", "mp_harbor^7", 17, "Currently running: mp_harbor^7"});
    // The blank is part of the name, so the name is not trimmed, either for the comparison or for
    // the label.
    cases.push_back({"blank after", "mp_harbor ", 17, "Currently running: mp_harbor "});
    return cases;
}

class RunningMap : public ::testing::TestWithParam<RunningCase> {};

TEST_P(RunningMap, ShowsItsPictureAndLabel) {
    MapsRig rig;
    // Has to come before the window opens, because the load asks for the map as its first query.
    rig.server.setCvar("mapname", GetParam().mapname);
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shownPicture(), GetParam().picture);
    EXPECT_FALSE(window->pMaps->pixmap().isNull());
    EXPECT_EQ(window->lblMapInfo->text(), GetParam().label);
    // The name comes from the server, and as plain text nothing in it can be taken for markup.
    EXPECT_EQ(window->lblMapInfo->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(CoD, RunningMap, ::testing::ValuesIn(runningCases()),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores, so "own
                             // colour code" becomes "own_colour_code".
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

TEST(CoDMapsLoad, QueriesTheMapThenTheInstalledMapsThenClearsTheConsoleForStatus) {
    MapsRig rig;
    // The files are given out of order and with mixed case, so that the sorted lists below cannot
    // come out right by chance.
    rig.server.setFiles("maps/mp", {"mp_harbor.bsp", "mp_Zeta.bsp", "mp_alpha.bsp"});
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rig.received(), QStringList({"mapname", "dir maps/mp bsp", "status"}));
    // The console is cleared after the first two queries and before the third, so the echo of
    // status is there and the echo of mapname is gone.
    EXPECT_TRUE(rig.console.text().contains(QLatin1String("] status")));
    EXPECT_FALSE(rig.console.text().contains(QLatin1String("] mapname")));
    // Sorted without regard to case and without the file ending. By character code the capital Z
    // would put mp_Zeta first.
    const QStringList sorted = {"mp_alpha", "mp_harbor", "mp_Zeta"};
    EXPECT_EQ(maps::Entries(*window->frameRetrieveMaps->lstRetrieveMaps2), sorted);
    EXPECT_EQ(maps::Entries(*window->frameMapRotation->lstMaps), sorted);
    EXPECT_EQ(window->frameMapRotation->cbGametype->currentText(), "DeathMatch");
    EXPECT_EQ(window->frameMapRotation->cbGametype->count(), 6);
    EXPECT_FALSE(window->ckDevMap->isChecked());
    EXPECT_EQ(window->lblWindowTitle->text(), "Call of Duty - Maps");
    EXPECT_EQ(window->windowTitle(), "Call of Duty - Maps");
}

// A listing is the server's answer whatever its files are named: one named as a refusal reads
// is a map like any other.
TEST(CoDMapsLoad, AFolderWithFilesNamedAsRefusalsIsListed) {
    MapsRig rig;
    rig.server.setFiles("maps/mp", {"mp_alpha.bsp", "usage: x.bsp", "Unknown command x.bsp",
                                    "couldn't exec x.bsp", "Error: Invalid address x.bsp"});
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // Case is ignored here too: "Unknown" comes before "usage" because n sorts before s, and
    // "Error" falls between "couldn't" and "mp_alpha".
    const QStringList sorted = {"couldn't exec x", "Error: Invalid address x", "mp_alpha",
                                "Unknown command x", "usage: x"};
    EXPECT_EQ(maps::Entries(*window->frameRetrieveMaps->lstRetrieveMaps2), sorted);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

// Three queries make five requests and two boxes: mapname and dir go out twice and are each
// reported, while status goes out once and has no box.
TEST(CoDMapsLoad, WithoutAReplyShowsNoMapAndGoesOn) {
    MapsRig rig;
    rig.server.setSilent(true);
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // Zero stands for no picture at all, which differs from the 17 shown for a map the catalogue
    // does not know.
    EXPECT_EQ(window->shownPicture(), 0);
    EXPECT_TRUE(window->pMaps->pixmap().isNull());
    EXPECT_EQ(window->lblMapInfo->text(), "");
    // Each query unanswered is asked once more before the window goes on, a refill period
    // apart; by the status the server has been silent for five seconds, and is not asked twice.
    rig.world.run(2000);
    EXPECT_EQ(rig.received(),
              QStringList({"mapname", "mapname", "dir maps/mp bsp", "dir maps/mp bsp", "status"}));
    EXPECT_EQ(window->frameRetrieveMaps->lstRetrieveMaps2->count(), 0);
    // Each says so in the window that asked.
    EXPECT_EQ(rig.world.dialogs.messages(),
              (QStringList{QStringLiteral("The server did not answer mapname, also when it was "
                                          "asked again.\r\n\r\nNo current map from the server: "
                                          "the picture shows no map read."),
                           QStringLiteral("The server did not answer dir maps/mp bsp, also when it "
                                          "was asked again.\r\n\r\nNo list of the server's maps: "
                                          "the list shows nothing read.")}));
}

TEST(CoDMapsLoad, AnUnansweredMapnameSaysAskedAgainOnlyWhenItWas) {
    // A server already known to be silent is asked once: its box does not say it was asked
    // again.
    const struct {
        const char* name;
        bool knownSilent;
        // How often mapname must reach the server, the first request included.
        int asked;
        const char* box;
    } rows[] = {
        {"it has just stopped answering", false, 2,
         "The server did not answer mapname, also when it was asked again.\r\n\r\nNo current "
         "map from the server: the picture shows no map read."},
        {"it is known to be silent", true, 1,
         "The server did not answer mapname.\r\n\r\nNo current map from the server: the "
         "picture shows no map read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapsRig rig;
        rig.server.setSilent(true);
        // One unanswered command, given up to 60 simulated seconds, makes the connection count as
        // silent before the window opens.
        if (row.knownSilent) {
            rig.rcon->SendCommand(QStringLiteral("status"));
            ASSERT_TRUE(rig.world.clock.runUntil([&] { return rig.rcon->silent(); }, 60000));
            // Drops the status sent just above, so the record starts with the window's own
            // requests.
            rig.received();
        }
        ASSERT_NE(rig.show<MapsWindow>(kWindow), nullptr);
        rig.world.run(2000);
        EXPECT_EQ(rig.received().count("mapname"), row.asked);
        const QStringList boxes = rig.world.dialogs.messages();
        ASSERT_FALSE(boxes.isEmpty());
        // Only the first box is compared, because mapname is the first query and the later ones
        // may add boxes of their own.
        EXPECT_EQ(boxes.first(), QString::fromLatin1(row.box));
    }
}

TEST(CoDMapsLoad, ReadsTheMapFromItsOwnLineWhenAnotherReplySharesTheBuffer) {
    MapsRig rig;
    rig.server.setCvar("mapname", "mp_depot");
    // Another window's answer lands in the shared buffer ahead of ours.
    rig.world.clock.schedule(0, [&] {
        rig.replyBuffer.appendReply(
            QStringLiteral("\"sv_hostname\" is:\"My \"best\" server^7\"\r\n"));
    });
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // The foreign line has the same shape as the expected one and carries quotes inside its value.
    // Taking the first quoted value in the buffer would put a piece of the host name into the
    // label, and picture 6 would not show.
    EXPECT_EQ(window->shownPicture(), 6);
    EXPECT_EQ(window->lblMapInfo->text(), "Currently running: mp_depot");
}

TEST(CoDMapsLoad, NotConnectedSendsNothingAndLeavesThePictureEmpty) {
    MapsRig rig;
    // With this tag the load stays quiet although the channel is open. A channel closed under a
    // connected tag is another case: there the load shows its warning box.
    rig.tag = QStringLiteral("noco");
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
    EXPECT_TRUE(window->pMaps->pixmap().isNull());
    EXPECT_EQ(window->frameMapRotation->lstMaps->count(), 0);
    // The picture buttons need no server.
    rig.press(*window, "cmdHurPic");
    EXPECT_EQ(window->shownPicture(), 8);
    // A picture button shows the bare code, without the "Currently running: " that a map read from
    // the server gets.
    EXPECT_EQ(window->lblMapInfo->text(), "mp_hurtgen");
}

// A read of the load the server refuses shows nothing of it and is named in a box with the
// server's words; a refused password leaves nothing more to ask. Without a connection the load
// shows one box.
TEST(CoDMapsLoad, ARefusedReadKeepsWhatItShowsAndNamesTheServersWords) {
    struct Case {
        const char* name;
        // Brings about the trouble on the server or the channel. It runs after the map is set and
        // before the window opens, so the load meets it from its first query.
        std::function<void(MapsRig&)> serverThen;
        // The commands that must arrive, in order. A refused mapname or dir does not stop the
        // queries after it, but a refused password does.
        QStringList received;
        // The exact texts of the boxes in order, so an extra box fails the case as well.
        QStringList boxes;
        // The running map is shown, and the installed maps listed.
        bool mapShown;
        bool mapsListed;
    } cases[] = {
        {"a server without mapname",
         [](MapsRig& rig) { rig.server.setLackingCvars({QStringLiteral("mapname")}); },
         {"mapname", "dir maps/mp bsp", "status"},
         {"The server did not take mapname.\r\n\r\nIt said: unknown command: mapname"},
         false,
         true},
        {"a server without dir",
         [](MapsRig& rig) { rig.server.setUnknownCommands({QStringLiteral("dir")}); },
         {"mapname", "dir maps/mp bsp", "status"},
         {"The server did not take dir maps/mp bsp.\r\n\r\nIt said: Unknown command \"dir\""},
         true,
         false},
        {"the password changed at the server",
         [](MapsRig& rig) { rig.server.setRconPassword(QStringLiteral("changed")); },
         {"mapname"},
         {"The server no longer takes the rcon password (it said: Bad rconpassword.). Nothing is "
          "taken until it does: type the server's rcon password into the main window's \"Rcon "
          "Password:\" field, and the next request uses it; save it in this server's profile to "
          "keep it."},
         false,
         false},
        {"not connected",
         [](MapsRig& rig) { rig.channel->close(); },
         {},
         {"You are not connected to a server!"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapsRig rig;
        // Every case starts with a known map, so picture 6 proves that the reply was read and 0
        // that it was not.
        rig.server.setCvar("mapname", "mp_depot");
        c.serverThen(rig);
        auto* window = rig.show<MapsWindow>(kWindow);
        ASSERT_NE(window, nullptr);
        // The load goes on after show returns, so it is given time to finish before anything is
        // counted.
        rig.world.run(3000);
        EXPECT_EQ(rig.received(), c.received);
        EXPECT_EQ(rig.world.dialogs.messages(), c.boxes);
        EXPECT_EQ(window->shownPicture(), c.mapShown ? 6 : 0);
        EXPECT_EQ(window->frameRetrieveMaps->lstRetrieveMaps2->count() > 0, c.mapsListed);
        // The refusal is not taken for a listing.
        EXPECT_FALSE(window->frameRetrieveMaps->lstRetrieveMaps->toPlainText().contains("nknown"));
    }
}

TEST(CoDMapsLoad, ClosedWhileARefusalsBoxIsOpenAsksNothingMore) {
    // The box of each read is open from a second after it was asked, for 2 s.
    const struct {
        const char* lacking;
        // Chosen to fall while the box is up. The mapname box stands from about 1000 to 3000 ms,
        // so 2000 is inside it; dir is asked about a second later, its box stands from about 2000
        // to 4000, and 3500 is inside that.
        int closeAtMs;
        QStringList received;
    } cases[] = {
        {"mapname", 2000, {"mapname"}},
        {"dir", 3500, {"mapname", "dir maps/mp bsp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        MapsRig rig;
        rig.server.setUnknownCommands({QLatin1String(c.lacking)});
        // Keeps each box open for two simulated seconds, which gives the scheduled unload
        // something to interrupt.
        rig.world.dialogs.setHoldMs(2000);
        rig.world.clock.schedule(c.closeAtMs, [&rig] { rig.forms.unload(kWindow); });
        rig.forms.show(kWindow);
        // Long enough for the rest of the load to have gone out had it carried on after the box
        // closed.
        rig.world.run(8000);
        EXPECT_EQ(rig.forms.find(kWindow), nullptr);
        EXPECT_EQ(rig.world.dialogs.messages().size(), 1u);
        EXPECT_EQ(rig.received(), c.received);
    }
}

TEST(CoDMapsLoad, OpeningAgainWhileOpenOnlyBringsItForwardAndReopeningLoadsAfresh) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // Serves as a mark: it must survive a second show of the open window and be gone once the
    // window has been closed and opened again.
    window->ckDevMap->setChecked(true);
    rig.received();
    EXPECT_EQ(rig.show<MapsWindow>(kWindow), window);
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_TRUE(window->ckDevMap->isChecked());

    rig.press(*window, "cmdOK");
    EXPECT_EQ(rig.forms.find(kWindow), nullptr);
    // Changed while the window is closed, so the label below can only come from a new query.
    rig.server.setCvar("mapname", "mp_ship");
    auto* again = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rig.received().value(0), "mapname");
    EXPECT_EQ(again->lblMapInfo->text(), "Currently running: mp_ship");
    EXPECT_FALSE(again->ckDevMap->isChecked());
}

TEST(CoDMapsLoad, ClosedDuringAWaitOfTheLoadStopsThereAndIsGone) {
    // The two times fall into different waits of the load: at 500 ms only mapname has been sent,
    // at 1500 ms dir has gone out too but status has not.
    for (const int closeAtMs : {500, 1500}) {
        SCOPED_TRACE(closeAtMs);
        MapsRig rig;
        // Shown by a second press of the Maps button while the first load waits, then closed.
        rig.world.clock.schedule(closeAtMs, [&] {
            ui::Form* loading = rig.forms.show(kWindow);
            ASSERT_NE(loading, nullptr);
            loading->close();
        });
        // The load goes on after the window is shown, and the close comes within it.
        rig.show<MapsWindow>(kWindow);
        // What show returned is left unused above, because the window has been closed during the
        // load.
        EXPECT_EQ(rig.forms.find(kWindow), nullptr);
        const QStringList sent = rig.received();
        EXPECT_FALSE(sent.contains("status")) << sent.join(", ").toStdString();
        // Tells the two passes apart: the folder is asked for about a second into the load, so
        // only the later close finds it sent.
        EXPECT_EQ(sent.contains("dir maps/mp bsp"), closeAtMs > 1000);
    }
}

TEST(CoDMapButtons, SendMapOrDevmapWithTheRowsAnnouncement) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // Puts a known picture and label up first, so that the checks after the loops can show that no
    // map button touched them.
    window->ShowMapPicture(maps::kCoDMaps.rows[0]);
    for (const bool devmap : {false, true}) {
        window->ckDevMap->setChecked(devmap);
        for (const maps::MapRow& row : maps::kCoDMaps.rows) {
            SCOPED_TRACE(row.button);
            rig.received();
            rig.press(*window, row.button);
            // The check box changes only the command word: the row's code and the announcement
            // stay the same in both passes.
            const QString command = (devmap ? "devmap " : "map ") + QLatin1String(row.code);
            EXPECT_EQ(rig.received(), QStringList({rig.say(row.announcement), command}));
        }
    }
    // Nothing in the window marks the change.
    EXPECT_EQ(window->shownPicture(), 1);
    EXPECT_EQ(window->lblMapInfo->text(), "mp_bocage");
    EXPECT_TRUE(window->ckDevMap->isChecked());
}

TEST(CoDMapButtons, WaitTwoSecondsBetweenTheAnnouncementAndTheCommand) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    rig.received();
    // Puts some quiet between the load's last request and the press, so that the limit of 100 ms
    // below measures the press alone.
    rig.world.run(600);
    const std::int64_t pressed = rig.world.clock.nowMs();
    rig.press(*window, "cmdDepot");
    const auto& requests = rig.server.requests();
    // Fatal, because the index below subtracts from an unsigned size and would wrap around on a
    // shorter list.
    ASSERT_GE(requests.size(), 2u);
    // Counted from the end, since the list may still hold the load's queries; the last two are the
    // announcement and its command.
    const auto& say = requests[requests.size() - 2];
    const auto& map = requests.back();
    EXPECT_EQ(map.command, "map mp_depot");
    // Measured by the times at which the server got them, so the wait is checked as the players
    // would see it.
    EXPECT_EQ(map.atMs - say.atMs, 2000);
    EXPECT_LT(say.atMs - pressed, 100);
}

struct ButtonCase {
    const char* button;
    const char* command;
    // The bare words; rig.say() turns them into the command the server receives.
    const char* announcement;
};

TEST(CoDMapButtons, RestartAndNextMapAreAnnouncedAndIgnoreDevmap) {
    const ButtonCase cases[] = {
        {"cmdRestart", "map_restart", "map restart"},
        {"cmdNext", "map_rotate", "next map"},
    };
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // The pointer is a member of the window class, yet this game's window has no such button, so
    // code that uses it has to allow for null.
    EXPECT_EQ(window->cmdFastRestart, nullptr);
    // Ticked so that a devmap slipping into either command would show up in the comparison.
    window->ckDevMap->setChecked(true);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        rig.received();
        rig.press(*window, c.button);
        EXPECT_EQ(rig.received(), QStringList({rig.say(c.announcement), c.command}));
    }
}

TEST(CoDMapButtons, WithInGameMessagesOffSendOnlyTheCommandAtOnce) {
    MapsRig rig;
    // The setting works in reverse: the value 1 switches the announcements off.
    rig.world.setPref("Messages", "IngameMess", "1");
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    rig.received();
    const std::int64_t pressed = rig.world.clock.nowMs();
    window->findChild<QPushButton*>("cmdRestart")->click();
    // The button is clicked directly and the clock has not moved, so the click itself waits for
    // nothing. The command reaches the server while the clock runs on below.
    EXPECT_EQ(rig.world.clock.nowMs(), pressed);
    rig.world.run(100);
    EXPECT_EQ(rig.received(), QStringList({"map_restart"}));
}

TEST(CoDMapButtons, ClosingTheWindowDuringTheAnnouncementLeavesTheChangeToGoOut) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    rig.received();
    // The players were told of the change, so it still comes; the window is gone meanwhile.
    rig.world.clock.schedule(1000, [&] { rig.press(*window, "cmdOK"); });
    // The announcement goes out at once, OK closes the window at 1000 ms and the command is due at
    // 2000 ms. The pending change therefore must not depend on the window; after this line the
    // pointer is no longer used.
    rig.press(*window, "cmdCarentan");
    EXPECT_EQ(rig.forms.find(kWindow), nullptr);
    EXPECT_EQ(rig.received(),
              QStringList({rig.say("map changed to mp_carentan"), "map mp_carentan"}));
}

TEST(CoDMapButtons, NotConnectedShowTheWarningForTheAnnouncementAndTheCommand) {
    MapsRig rig;
    rig.tag = QStringLiteral("noco");
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // The load above showed no box because of its tag, so the single box counted below comes from
    // the press.
    rig.channel->close();
    rig.press(*window, "cmdShip");
    // One box for the announced unit, none of which goes.
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList({"You are not connected to a server!"}));
    EXPECT_TRUE(rig.received().isEmpty());
}

TEST(CoDPictureButtons, ShowTheRowsPictureAndBareLabel) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    rig.received();
    for (const maps::MapRow& row : maps::kCoDMaps.rows) {
        SCOPED_TRACE(row.pictureButton);
        rig.press(*window, row.pictureButton);
        EXPECT_EQ(window->shownPicture(), row.picture);
        EXPECT_EQ(window->lblMapInfo->text(), QLatin1String(row.label));
    }
    // Read once after all the buttons, so a command sent by any one of them fails the test.
    EXPECT_TRUE(rig.received().isEmpty());
}

TEST(CoDMapsLanguage, MapButtonsKeepTheirCodesAndTheTitleItsPrefix) {
    MapsRig rig;
    // There is no General section, so the title lacks its word and ends after the dash.
    rig.useLanguage("Deutsch", "[frmDialogCoDMaps]\r\ncmdRestart=Neustart\r\n");
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblWindowTitle->text(), "Call of Duty - ");
    EXPECT_EQ(window->cmdRestart->text(), "Neustart");
    // A button with no entry loses its caption, unlike the map and picture buttons below, which
    // keep theirs without being in the file.
    EXPECT_EQ(window->cmdNext->text(), "");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdTigertown")->text(), "mp_tigertown");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdTigPic")->text(), ">");
}

TEST(CoDMapsTabs, EachTabShowsItsPageAlone) {
    MapsRig rig;
    auto* window = rig.show<MapsWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    // Listed in the order of the tabs, so the position of a page in this list is also the number
    // of its tab.
    const QStringList pages = {"frameMaps", "frameRetrieveMaps", "frameMapRotation"};
    EXPECT_FALSE(window->frameMaps->isHidden());
    // The order goes forwards and backwards and ends on a tab seen before, so a page that is shown
    // but never hidden again is caught.
    for (const int tab : {1, 2, 0, 2, 1}) {
        window->ts1->setCurrentIndex(tab);
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_EQ(window->findChild<QWidget*>(pages[i])->isHidden(), i != tab) << tab;
    }
    // The check box stands outside the pages, on every tab.
    EXPECT_EQ(window->ckDevMap->parentWidget(), window);
}

}  // namespace

namespace {

TEST(TabbedDialogs, TheDialogsPictureInTheTopLeftCornerBesideTheTitle) {
    for (const char* window : {"frmDialogCoDMaps", "frmDialogCoDGametype"}) {
        SCOPED_TRACE(window);
        MapsRig rig;
        ui::Form* shown = rig.forms.show(QLatin1String(window));
        ASSERT_NE(shown, nullptr);
        const auto* picture = shown->findChild<QLabel*>(QStringLiteral("picCorner"));
        ASSERT_NE(picture, nullptr);
        // It ends where the tab strip begins.
        EXPECT_EQ(picture->geometry(), QRect(0, 0, 100, 64));
        EXPECT_EQ(picture->pixmap().size(), QSize(96, 64));
        const auto* tabs = shown->findChild<QTabBar*>(QStringLiteral("ts1"));
        ASSERT_NE(tabs, nullptr);
        // The bottom of a QRect is its top plus its height less one, here 63, so the tab strip may
        // start at 64 but no higher.
        EXPECT_LE(picture->geometry().bottom(), tabs->y() - 1);
        const auto* title = shown->findChild<QLabel*>(QStringLiteral("lblWindowTitle"));
        // The right edge follows the same rule and is 99, so the title starts at 100 at the
        // earliest.
        EXPECT_GT(title->x(), picture->geometry().right());
    }
}

}  // namespace
