// The rotation editor and the installed-map list of United Offensive, Call of Duty 2 and Call of
// Duty 4, each on a simulated server of its game: the gametypes each game offers with the codes
// its server reads, the maps to choose from, a rotation the server then follows, and Change map.
#include "maps_rig.h"

#include "maps/installed_map_list.h"
#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/model/catalogues.h"
#include "maps/sorted_list.h"

#include "lib/stock_content.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace {

using maps::MapsWindow;
using simserver::Game;

// One game's window and its gametypes. The order of gametypes matters: tests compare it with the
// drop-down list by index, expect entry 0 to be chosen at first, and use entry 1 for the rotation
// the server follows.
struct RotationCase {
    const char* name;
    Game game;
    const char* tag;
    const char* window;
    // The drop-down list's texts and the code each writes, in list order.
    std::vector<std::pair<const char*, const char*>> gametypes;
};

// The same text can stand for different codes: "Team DeathMatch" writes tdm in two of the games
// and war in Call of Duty 4. Codes therefore have to be looked up per game and not by text alone.
std::vector<RotationCase> rotationCases() {
    return {
        {"CoDUO",
         Game::CoDUO,
         "coduo",
         "frmDialogCoDUOMaps",
         {{"DeathMatch", "dm"},
          {"Team DeathMatch", "tdm"},
          {"Search & Destroy", "sd"},
          {"HeadQuarters", "hq"},
          {"Behind Enemy Lines", "bel"},
          {"Retrieval", "re"},
          {"Domination", "dom"},
          {"Base Assault", "bas"},
          {"Capture the Flag", "ctf"}}},
        {"CoD2",
         Game::CoD2,
         "cod2",
         "frmDialogCoD2Maps",
         {{"DeathMatch", "dm"},
          {"Team DeathMatch", "tdm"},
          {"Search & Destroy", "sd"},
          {"Capture the Flag", "ctf"},
          {"HeadQuarters", "hq"}}},
        // Team Deathmatch as the game's own gametype window sends it.
        {"CoD4",
         Game::CoD4,
         "cod4",
         "frmDialogCoD4Maps",
         {{"Free For All", "dm"},
          {"Team DeathMatch", "war"},
          {"Search & Destroy", "sd"},
          {"Domination", "dom"},
          {"Sabotage", "sab"},
          {"King of the Hill", "koth"}}},
    };
}

// The maps come from the simulated server's own content and not from the window's catalogue, so
// the two are checked against each other. The order ignores case, as the lists in the window must.
QStringList sortedStockMaps(Game game) {
    QStringList maps = simserver::stockContent(game, simserver::StockKind::Map);
    std::sort(maps.begin(), maps.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return maps;
}

// Opens the window connected and keeps a shortcut to its rotation editor. Tests start with an
// empty received() and with the 500 ms pause after the load already spent, so their first press is
// neither dropped by the server nor mixed up with the load's queries.
class GameRotation : public ::testing::TestWithParam<RotationCase> {
protected:
    void SetUp() override {
        window = rig.show<MapsWindow>(QLatin1String(GetParam().window));
        ASSERT_NE(window, nullptr);
        editor = window->frameMapRotation;
        rig.world.run(500);
        rig.received();
    }

    QStringList entries() const { return maps::Entries(*editor->lstRotation); }

    MapsRig rig{GetParam().game, QLatin1String(GetParam().tag)};
    MapsWindow* window = nullptr;
    maps::MapRotationEditor* editor = nullptr;
};

TEST_P(GameRotation, OffersTheGamesStockMapsAndItsGametypesTheFirstChosen) {
    // Holds for all three games, also for Call of Duty 4, whose load asks for no listing of the
    // map files.
    EXPECT_EQ(maps::Entries(*editor->lstMaps), sortedStockMaps(GetParam().game));
    ASSERT_EQ(editor->cbGametype->count(), static_cast<int>(GetParam().gametypes.size()));
    for (int i = 0; i < editor->cbGametype->count(); ++i)
        EXPECT_EQ(editor->cbGametype->itemText(i), QLatin1String(GetParam().gametypes[i].first));
    EXPECT_EQ(editor->cbGametype->currentIndex(), 0);
}

TEST_P(GameRotation, EveryGametypeWritesItsCodeAndTheServerTakesTheRotation) {
    const QString map = editor->lstMaps->item(0)->text();
    // Chosen once for the whole loop: Add must leave the selection alone, or the second entry
    // would have no map.
    editor->lstMaps->setCurrentRow(0);
    QStringList expected;
    for (const auto& [display, code] : GetParam().gametypes) {
        editor->cbGametype->setCurrentText(QLatin1String(display));
        editor->cmdAdd->click();
        // The first entry of United Offensive reads "gametype dm map " and the map's name, the
        // second "gametype tdm map " and the same name. A map may thus stand in the rotation more
        // than once.
        expected << QStringLiteral("gametype %1 map %2").arg(QLatin1String(code), map);
    }
    EXPECT_EQ(entries(), expected);
    // Lets the editor's poller run once after the entries were added, before Set is pressed.
    // Taking the interval from the editor keeps the wait long enough if it changes.
    rig.world.run(maps::MapRotationEditor::kPollerIntervalMs + 1);
    rig.press(*window, "cmdSetRotation");
    // Entries are joined by one space and the last is followed by a space too. The quotes go over
    // the wire around the whole value; the server keeps the value without them but with that last
    // space.
    const QString value = expected.join(u' ') + u' ';
    EXPECT_EQ(rig.received(), QStringList({"sv_maprotation \"" + value + '"'}));
    EXPECT_EQ(rig.server.cvar("sv_maprotation"), value);
}

TEST_P(GameRotation, NextMapThenFollowsTheRotationSent) {
    const QString last = editor->lstMaps->item(editor->lstMaps->count() - 1)->text();
    // The second gametype and the last map are taken, so that the editor's preselected gametype
    // cannot pass for the one sent.
    editor->cbGametype->setCurrentIndex(1);
    editor->lstMaps->setCurrentRow(editor->lstMaps->count() - 1);
    editor->cmdAdd->click();
    rig.world.run(maps::MapRotationEditor::kPollerIntervalMs + 1);
    rig.press(*window, "cmdSetRotation");
    // Next Map sends at once after the rotation was set, so without this pause some servers would
    // drop its first line.
    rig.world.run(500);
    rig.press(*window, "cmdNext");
    // Only the last line is compared, because the rotation and the announcement of Next Map arrive
    // before it.
    EXPECT_EQ(rig.received().last(), "map_rotate");
    EXPECT_EQ(rig.server.cvar("mapname"), last);
    EXPECT_EQ(rig.server.cvar("g_gametype"), QLatin1String(GetParam().gametypes[1].second));
}

TEST_P(GameRotation, RetrieveReadsTheServersRotationIntoTheBox) {
    // Set behind the window's back, after the load, so the text can reach the box only through the
    // button.
    rig.server.setCvar("sv_maprotation", "gametype sd map mp_a gametype dm map mp_b");
    editor->ckMapRotationManual->setChecked(true);
    rig.press(*window, "cmdRotation");
    // The cvar's name without a value asks for it; the same name with a quoted value, as Set sends
    // it, would change it.
    EXPECT_EQ(rig.received(), QStringList({"sv_maprotation"}));
    EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(),
              "gametype sd map mp_a gametype dm map mp_b");
}

TEST_P(GameRotation, RetrieveWithoutAnAnswerShowsNothingReadAndSaysSo) {
    editor->ckMapRotationManual->setChecked(true);
    // Text left in the box must go: after no answer at all the box is emptied, unlike after a
    // refusal, which keeps it.
    editor->txtRetrieveRotation->setPlainText("gametype sd map mp_a");
    rig.server.setSilent(true);
    rig.press(*window, "cmdRotation");
    // Gives the request time to run out, be sent a second time and run out again on the simulated
    // clock.
    rig.world.run(3000);
    // Asked again before it is given up.
    EXPECT_EQ(rig.received(), QStringList({"sv_maprotation", "sv_maprotation"}));
    EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(), "");
    // Asserted before the subscripts below, which need a box to be there.
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text,
              "The server did not answer sv_maprotation, also when it was asked again.\r\n\r\n"
              "No map rotation from the server: the box shows nothing read.");
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "No answer from the server");
}

// A refused Retrieve keeps what the box showed and names the server's words in a box; without a
// connection the one box says so. A rotation the server holds empty is read as empty.
TEST_P(GameRotation, ARefusedRetrieveKeepsTheBoxAndNamesTheServersWords) {
    // The games word the refusal differently, and the message box has to quote the server's own
    // words.
    const QString badPassword = GetParam().game == Game::CoDUO
                                    ? QStringLiteral("Bad rconpassword.")
                                    : QStringLiteral("Invalid password.");
    const QString typed = QStringLiteral("gametype sd map mp_a");
    // The cases share one rig and run in the order written, so what one does to the server lasts
    // into the next. A case put in between must undo whatever would disturb those after it, and
    // closing the channel has to stay last.
    struct Case {
        const char* name;
        // Called after the box is filled and before the button is pressed.
        std::function<void(MapsRig&)> serverThen;
        // How many requests may reach the server. A refusal is an answer, so it counts 1 and is
        // not asked again; without a connection it is 0.
        int asked;
        QString shown;
        QStringList boxes;
    } cases[] = {
        {"an empty rotation",
         [](MapsRig& rig) { rig.server.setCvar("sv_maprotation", ""); },
         1,
         "",
         {}},
        {"a server without the cvar",
         [](MapsRig& rig) { rig.server.setLackingCvars({QStringLiteral("sv_maprotation")}); },
         1,
         typed,
         {"The server did not take sv_maprotation.\r\n\r\nIt said: unknown command: "
          "sv_maprotation"}},
        {"the password changed at the server",
         [](MapsRig& rig) {
             // Gives the server back the cvar the case before took away, so that the password is
             // the sole reason for the refusal.
             rig.server.setLackingCvars({});
             // A value unlike the typed one: if the refused request still filled the box, the
             // comparison would show it.
             rig.server.setCvar("sv_maprotation", "gametype dm map mp_b");
             // Changed at the server alone; the window goes on sending the password it connected
             // with.
             rig.server.setRconPassword(QStringLiteral("changed"));
         },
         1,
         typed,
         {"The server no longer takes the rcon password (it said: " + badPassword +
          "). Nothing is taken until it does: type the server's rcon password into the main "
          "window's \"Rcon Password:\" field, and the next request uses it; save it in this "
          "server's profile to keep it."}},
        {"not connected",
         [](MapsRig& rig) { rig.channel->close(); },
         0,
         typed,
         {"You are not connected to a server!"}},
    };
    editor->ckMapRotationManual->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the text back for each case, as the empty rotation of the first case has cleared
        // it.
        editor->txtRetrieveRotation->setPlainText(typed);
        rig.world.dialogs.clearShown();
        c.serverThen(rig);
        rig.press(*window, "cmdRotation");
        // As long as the wait in the test without an answer, so an unwanted second request would
        // show up in the count.
        rig.world.run(3000);
        EXPECT_EQ(rig.received().size(), c.asked);
        EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(), c.shown);
        // Compares the whole list, so a second box fails as well, and so does any box at all for
        // the empty rotation.
        EXPECT_EQ(rig.world.dialogs.messages(), c.boxes);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameRotation, ::testing::ValuesIn(rotationCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoD4Rotation, WithoutAServerTheStockMapsAreThereForAddAll) {
    MapsRig rig(Game::CoD4, QStringLiteral("noco"));
    auto* window = rig.show<MapsWindow>(QStringLiteral("frmDialogCoD4Maps"));
    ASSERT_NE(window, nullptr);
    maps::MapRotationEditor* editor = window->frameMapRotation;
    // Equals the number of stock maps of Call of Duty 4. They must be there although no server was
    // asked.
    EXPECT_EQ(editor->lstMaps->count(), 17);
    editor->cbGametype->setCurrentText("Team DeathMatch");
    editor->cmdAddAll->click();
    QStringList expected;
    // Add All keeps the order of the map list and gives all entries the one gametype chosen, here
    // war.
    for (const QString& map : sortedStockMaps(Game::CoD4))
        expected << "gametype war map " + map;
    EXPECT_EQ(maps::Entries(*editor->lstRotation), expected);
    EXPECT_TRUE(rig.received().isEmpty());
}

// A server whose maps folder holds files beyond the stock maps. custom must turn up as a map under
// its name without the extension, with its capitals kept; strays must appear in the raw listing
// and nowhere else. In the first case "mp_other.d3dbsp" and "readme_bsp" both end in bsp, yet
// neither has the extension .bsp.
struct InstalledCase {
    const char* name;
    Game game;
    const char* tag;
    const char* window;
    // The file of a map the admin added to the server's maps folder.
    const char* custom;
    // Files the listing shows, for they end in the letters asked for, that are no maps.
    QStringList strays;
};

// Covers the two games whose window has the Retrieve Maps frame; the test uses that frame without
// a null check, so a game without it cannot be added as a case.
class GameInstalledMaps : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(GameInstalledMaps, ListsTheServersMapFilesAndChangesToTheOneChosen) {
    MapsRig rig(GetParam().game, QLatin1String(GetParam().tag));
    // Takes the stock files from the server's own reply, whose first two lines are not file names.
    // Empty lines are removed next, and the result plus the added files replaces the folder. This
    // must happen before the window is shown, since its load reads the listing.
    QStringList files = rig.server.execute("dir maps/mp").split(u'\n').mid(2);
    files.removeAll(QString());
    files << GetParam().custom << GetParam().strays;
    rig.server.setFiles("maps/mp", files);
    auto* window = rig.show<MapsWindow>(QLatin1String(GetParam().window));
    ASSERT_NE(window, nullptr);

    QStringList expected = sortedStockMaps(GetParam().game);
    // Cuts at the first dot, so "MP_Custom.BSP" becomes "MP_Custom".
    const QString custom = QString::fromLatin1(GetParam().custom).section(u'.', 0, 0);
    // The name goes where the window's own ordering puts it among the stock maps, and not at the
    // end.
    expected.insert(maps::SortedPosition(expected, custom), custom);
    for (const QString& stray : GetParam().strays)
        EXPECT_TRUE(window->frameRetrieveMaps->lstRetrieveMaps->toPlainText().contains(stray));
    // The frame shows the listing twice: as the server's plain text, which includes the strays,
    // and as this list of maps to choose from, which must not. The rotation editor offers the same
    // maps.
    QListWidget* list = window->frameRetrieveMaps->lstRetrieveMaps2;
    EXPECT_EQ(maps::Entries(*list), expected);
    EXPECT_EQ(maps::Entries(*window->frameMapRotation->lstMaps), expected);

    rig.world.run(500);
    rig.received();
    // The row is looked up by name, as its place depends on how the name sorts.
    list->setCurrentRow(expected.indexOf(custom));
    window->ckDevMap->setChecked(true);
    rig.press(*window, "cmdChangeMap");
    // The announcement says "map changed to" with or without the tick; just the command turns into
    // devmap.
    EXPECT_EQ(rig.received(),
              QStringList({rig.say("map changed to " + custom), "devmap " + custom}));
    EXPECT_EQ(rig.server.cvar("mapname"), custom);
}

INSTANTIATE_TEST_SUITE_P(Games, GameInstalledMaps,
                         ::testing::Values(InstalledCase{"CoDUO",
                                                         Game::CoDUO,
                                                         "coduo",
                                                         "frmDialogCoDUOMaps",
                                                         "MP_Custom.BSP",
                                                         {"mp_other.d3dbsp", "readme_bsp"}},
                                           InstalledCase{"CoD2",
                                                         Game::CoD2,
                                                         "cod2",
                                                         "frmDialogCoD2Maps",
                                                         "mp_custom.d3dbsp",
                                                         {"readme_d3dbsp"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
