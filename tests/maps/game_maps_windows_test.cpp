// The maps windows of United Offensive, Call of Duty 2 and Call of Duty 4, each on a simulated
// server of its game: the load's queries, every map and picture button of the catalogue, the
// current-map display, Restart, Fast Restart and Next Map, the tabs, and the captions that stay
// the same in every language.
#include "maps_rig.h"

#include "maps/installed_map_list.h"
#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/model/catalogues.h"
#include "maps/sorted_list.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace {

using maps::MapsWindow;
using simserver::Game;

// One game's expectations for the GameMaps tests. The fixture builds its server from game and tag.
// Buttons, codes, labels and pictures are read through the catalogue pointer, so a row added to a
// catalogue is tested without a change here, while load and tabs are written out and must be kept
// in step by hand.
struct GameCase {
    const char* name;
    Game game;
    const char* tag;
    const maps::MapCatalogue* catalogue;
    // What the load sends while connected, in order.
    QStringList load;
    // Captions from left to right. A game whose catalogue has no installedMapsExtension must leave
    // out "Retrieve Maps", as the Call of Duty 4 row does.
    QStringList tabs;
};

std::vector<GameCase> games() {
    return {
        {"CoDUO",
         Game::CoDUO,
         "coduo",
         &maps::kCoDUOMaps,
         {"mapname", "dir maps/mp bsp", "status"},
         {"Maps", "Retrieve Maps", "Map Rotation"}},
        {"CoD2",
         Game::CoD2,
         "cod2",
         &maps::kCoD2Maps,
         {"mapname", "dir maps/mp d3dbsp", "status"},
         {"Maps", "Retrieve Maps", "Map Rotation"}},
        {"CoD4", Game::CoD4, "cod4", &maps::kCoD4Maps, {"mapname"}, {"Maps", "Map Rotation"}},
    };
}

// Gives each test its own server and an open, loaded window. The load's queries are still waiting
// in rig.received() when a test begins, so a test that counts what a press sends has to call
// received() once beforehand to drop them.
class GameMaps : public ::testing::TestWithParam<GameCase> {
protected:
    // A failed ASSERT here keeps googletest from running the test body, so the tests may use
    // window without a null check.
    void SetUp() override {
        window = rig.show<MapsWindow>(QLatin1String(catalogue().name));
        ASSERT_NE(window, nullptr);
    }

    const maps::MapCatalogue& catalogue() const { return *GetParam().catalogue; }

    // The Call of Duty 2 and 4 servers drop a request that follows the last one within 500 ms.
    void pressSpaced(const char* name) {
        // The wait stands before the press, so it also separates the first press of a test from
        // the last query of the load.
        rig.world.run(500);
        rig.press(*window, QLatin1String(name));
    }

    // Googletest sets the parameter before it constructs the fixture, so this initializer may
    // already call GetParam(). The rig is complete before SetUp() shows the window.
    MapsRig rig{GetParam().game, QLatin1String(GetParam().tag)};
    MapsWindow* window = nullptr;
};

// Becomes the last part of the test's name, as in Games/GameMaps.EachTabShowsItsPageAlone/CoD2.
// Googletest wants these names unique and made of letters, digits and underscores, which limits
// what GameCase::name may hold.
std::string caseName(const ::testing::TestParamInfo<GameCase>& info) {
    return info.param.name;
}

TEST_P(GameMaps, LoadAsksWhatItsGameCanAnswer) {
    EXPECT_EQ(rig.received(), GetParam().load);
    // The load that ends in "status" empties the console before it; the other leaves it.
    const bool status = GetParam().load.contains("status");
    // The console echoes a sent command after a "]" prompt. For Call of Duty 4 the echo of mapname
    // must still be there; for the other two it must be gone, though mapname was sent, because
    // status comes after it.
    EXPECT_EQ(rig.console.text().contains(QLatin1String("] mapname")), !status);
    EXPECT_EQ(window->windowTitle(), QLatin1String(catalogue().caption));
    EXPECT_EQ(window->lblWindowTitle->text(), QLatin1String(catalogue().titlePrefix) + "Maps");
    QStringList tabs;
    for (int i = 0; i < window->ts1->count(); ++i)
        tabs << window->ts1->tabText(i);
    EXPECT_EQ(tabs, GetParam().tabs);
    // The frame and the Fast Restart button are null, not just hidden, in games that lack them.
    // The tab test below relies on that when it collects the pages.
    EXPECT_EQ(window->frameRetrieveMaps != nullptr, catalogue().installedMapsExtension != nullptr);
    EXPECT_EQ(window->cmdFastRestart != nullptr, catalogue().fastRestart);
    EXPECT_FALSE(window->ckDevMap->isChecked());
}

TEST_P(GameMaps, EveryMapButtonChangesTheServersMapWithOrWithoutCheats) {
    for (const bool devmap : {false, true}) {
        window->ckDevMap->setChecked(devmap);
        for (const maps::MapRow& row : catalogue().rows) {
            SCOPED_TRACE(std::string(row.button) + (devmap ? " devmap" : " map"));
            // received() hands over what has arrived since its last call. Dropping the leftovers
            // here lets the comparisons below demand the exact lines of one press.
            rig.received();
            pressSpaced(row.button);
            // With the box ticked and a row whose code is mp_convoy this is "devmap mp_convoy",
            // without the tick "map mp_convoy".
            const QString command = (devmap ? "devmap " : "map ") + QLatin1String(row.code);
            // Rows with an announcement send two lines, the chat line and then the command; the
            // others send the command at once.
            if (row.announcement) {
                EXPECT_EQ(rig.received(), QStringList({rig.say(row.announcement), command}));
                const auto& requests = rig.server.requests();
                // requests() also holds earlier traffic, so the last two entries are compared. The
                // size is asserted first because size() - 2 is unsigned and would wrap round with
                // fewer than two requests.
                ASSERT_GE(requests.size(), 2u);
                // The players get two seconds on the simulated clock to read the announcement
                // before the map changes.
                EXPECT_EQ(requests.back().atMs - requests[requests.size() - 2].atMs, 2000);
            } else {
                EXPECT_EQ(rig.received(), QStringList({command}));
            }
            // Looks at the server's state as well as the text sent, so a command the server did
            // not carry out fails here.
            EXPECT_EQ(rig.server.cvar("mapname"), QLatin1String(row.code));
            EXPECT_EQ(rig.server.cvar("sv_cheats"), devmap ? "1" : "0");
        }
    }
}

TEST_P(GameMaps, EveryPictureButtonShowsItsPictureAndLabelAndSendsNothing) {
    // Drops the load's queries, so that the check after the loop covers the picture buttons alone.
    // They are pressed without the 500 ms pause, as none of them may send anything.
    rig.received();
    for (const maps::MapRow& row : catalogue().rows) {
        SCOPED_TRACE(row.pictureButton);
        rig.press(*window, row.pictureButton);
        EXPECT_EQ(window->shownPicture(), row.picture);
        // shownPicture() is just the number; this makes sure that an image was really loaded for
        // it.
        EXPECT_FALSE(window->pMaps->pixmap().isNull());
        EXPECT_EQ(window->lblMapInfo->text(), QLatin1String(row.label));
    }
    EXPECT_TRUE(rig.received().isEmpty());
}

TEST_P(GameMaps, RestartAndNextMapAreAnnouncedAndFastRestartWhereTheGameHasIt) {
    struct Button {
        const char* name;
        const char* command;
        const char* announcement;
    };
    std::vector<Button> buttons = {{"cmdRestart", "map_restart", "map restart"},
                                   {"cmdNext", "map_rotate", "next map"}};
    if (catalogue().fastRestart)
        buttons.push_back({"cmdFastRestart", "fast_restart", "fast map restart"});
    // The tick must not leak into these buttons: the commands expected below are the same as
    // without it.
    window->ckDevMap->setChecked(true);
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.name);
        rig.received();
        pressSpaced(button.name);
        EXPECT_EQ(rig.received(), QStringList({rig.say(button.announcement), button.command}));
    }
    // Next Map stands below Fast Restart where there is one.
    EXPECT_EQ(window->cmdNext->y(), ui::TwipsToPixels(catalogue().fastRestart ? 1200 : 720));
}

TEST_P(GameMaps, EachTabShowsItsPageAlone) {
    // The pages are listed in tab order, so that pages[i] belongs to tab i. With a Retrieve Maps
    // frame there are three, without it two.
    QList<QWidget*> pages = {window->frameMaps};
    if (window->frameRetrieveMaps)
        pages << window->frameRetrieveMaps;
    pages << window->frameMapRotation;
    ASSERT_EQ(window->ts1->count(), pages.size());
    // QTabBar reports a change only when the index differs, so the round starts at 1 and returns
    // to 0 between visits. Three pages give 1, 0, 2, 0 and two pages give 1, 0, 1, 0.
    for (const int tab : {1, 0, static_cast<int>(pages.size()) - 1, 0}) {
        window->ts1->setCurrentIndex(tab);
        // isHidden() tells whether the page itself was hidden, whatever the state of its parents.
        for (qsizetype i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i]->isHidden(), i != tab) << tab;
    }
}

TEST_P(GameMaps, MapButtonsKeepTheirCodesInEveryLanguage) {
    // Closes the window from SetUp(), for the new language is checked on a window shown after the
    // switch.
    rig.press(*window, "cmdOK");
    // The section is named after the window and translates a single caption. What it leaves out
    // comes out empty, not in English: the title shrinks to its prefix and cmdNext has no text.
    // The map codes and the ">" do not come from the language file, so they must survive.
    rig.useLanguage("Deutsch", QByteArray("[") + catalogue().name + "]\r\ncmdRestart=Neustart\r\n");
    window = rig.show<MapsWindow>(QLatin1String(catalogue().name));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblWindowTitle->text(), QLatin1String(catalogue().titlePrefix));
    EXPECT_EQ(window->cmdRestart->text(), "Neustart");
    EXPECT_EQ(window->cmdNext->text(), "");
    for (const maps::MapRow& row : catalogue().rows) {
        EXPECT_EQ(window->findChild<QPushButton*>(row.button)->text(), QLatin1String(row.code));
        EXPECT_EQ(window->findChild<QPushButton*>(row.pictureButton)->text(), ">");
    }
}

TEST_P(GameMaps, NotConnectedSendsNothingAndTheRotationHasOnlyStockMaps) {
    rig.press(*window, "cmdOK");
    rig.received();
    // The next window is shown under this tag, without a connection. The line above has already
    // dropped the queries of the connected load.
    rig.tag = QStringLiteral("noco");
    window = rig.show<MapsWindow>(QLatin1String(catalogue().name));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(rig.received().isEmpty());
    // Without a reported mapname there is no current map to picture.
    EXPECT_TRUE(window->pMaps->pixmap().isNull());
    QStringList stock;
    // A catalogue with another RotationMaps value leaves the expected list empty. Rows stand in
    // button order, the editor's list in sorted order, hence the sort.
    if (catalogue().rotationMaps == maps::RotationMaps::Stock) {
        for (const maps::MapRow& row : catalogue().rows)
            stock << row.code;
        std::sort(stock.begin(), stock.end());
    }
    EXPECT_EQ(maps::Entries(*window->frameMapRotation->lstMaps), stock);
}

INSTANTIATE_TEST_SUITE_P(Games, GameMaps, ::testing::ValuesIn(games()), caseName);

// One reported mapname and what the window must show for it. The window is named directly because
// the expected picture and label are written out here and not taken from a catalogue.
struct GameRunningCase {
    const char* name;
    Game game;
    const char* tag;
    const char* window;
    QString mapname;
    // Numbers count within one game: 16 is the unknown-map picture of Call of Duty 2 but the
    // picture of mp_cargoship in Call of Duty 4. The unknown-map pictures are 36, 16 and 18.
    int picture;
    QString label;
};

// Has no SetUp() that shows a window, since the server's mapname must be set before the load asks
// for it.
class GameRunningMap : public ::testing::TestWithParam<GameRunningCase> {};

TEST_P(GameRunningMap, ShowsItsPictureAndLabel) {
    MapsRig rig(GetParam().game, QLatin1String(GetParam().tag));
    rig.server.setCvar("mapname", GetParam().mapname);
    auto* window = rig.show<MapsWindow>(QLatin1String(GetParam().window));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shownPicture(), GetParam().picture);
    // For mp_convoy the whole text is "Currently running: mp_convoy (Ambush)".
    EXPECT_EQ(window->lblMapInfo->text(), QLatin1String("Currently running: ") + GetParam().label);
}

// A code in other letters, a custom map and a colour code of the name's own (the server's own
// "^7" after every value goes) take the unknown-map picture and show the name as reported.
INSTANTIATE_TEST_SUITE_P(
    Games, GameRunningMap,
    ::testing::Values(GameRunningCase{"CoDUO_peaks", Game::CoDUO, "coduo", "frmDialogCoDUOMaps",
                                      "mp_peaks", 28, "mp_peaks"},
                      GameRunningCase{"CoDUO_stanjel", Game::CoDUO, "coduo", "frmDialogCoDUOMaps",
                                      "mp_uo_stanjel", 27, "mp_uo_stanjel"},
                      GameRunningCase{"CoDUO_capitals", Game::CoDUO, "coduo", "frmDialogCoDUOMaps",
                                      "MP_PEAKS", 36, "MP_PEAKS"},
                      GameRunningCase{"CoDUO_custom", Game::CoDUO, "coduo", "frmDialogCoDUOMaps",
                                      "mp_custom", 36, "mp_custom"},
                      GameRunningCase{"CoD2_toujane", Game::CoD2, "cod2", "frmDialogCoD2Maps",
                                      "mp_toujane", 12, "mp_toujane (Toujane, Tunisia)"},
                      GameRunningCase{"CoD2_railyard", Game::CoD2, "cod2", "frmDialogCoD2Maps",
                                      "mp_railyard", 11, "mp_railyard (Stalingrad, Russia)"},
                      GameRunningCase{"CoD2_colour_code", Game::CoD2, "cod2", "frmDialogCoD2Maps",
                                      "mp_toujane^7", 16, "mp_toujane^7"},
                      GameRunningCase{"CoD2_capitals", Game::CoD2, "cod2", "frmDialogCoD2Maps",
                                      "MP_TOUJANE", 16, "MP_TOUJANE"},
                      GameRunningCase{"CoD4_convoy", Game::CoD4, "cod4", "frmDialogCoD4Maps",
                                      "mp_convoy", 1, "mp_convoy (Ambush)"},
                      GameRunningCase{"CoD4_crash_snow", Game::CoD4, "cod4", "frmDialogCoD4Maps",
                                      "mp_crash_snow", 17, "mp_crash_snow (Winter Crash)"},
                      GameRunningCase{"CoD4_cargoship", Game::CoD4, "cod4", "frmDialogCoD4Maps",
                                      "mp_cargoship", 16, "mp_cargoship (Wet Work)"},
                      GameRunningCase{"CoD4_capitals", Game::CoD4, "cod4", "frmDialogCoD4Maps",
                                      "MP_CONVOY", 18, "MP_CONVOY"},
                      GameRunningCase{"CoD4_custom", Game::CoD4, "cod4", "frmDialogCoD4Maps",
                                      "mp_custom", 18, "mp_custom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoD4MapButtons, AnotherMapPressedDuringAmbushsAnnouncementGoesAfterIt) {
    MapsRig rig(Game::CoD4, QStringLiteral("cod4"));
    auto* window = rig.show<MapsWindow>(QStringLiteral("frmDialogCoD4Maps"));
    ASSERT_NE(window, nullptr);
    rig.world.run(500);
    rig.received();
    // Ambush is announced at once and its map command follows 2000 ms later, so a click at 1000 ms
    // falls between the two. It has to be scheduled before the press below, which runs the clock
    // until the announced change is done.
    rig.world.clock.schedule(1000, [&] { window->findChild<QPushButton*>("cmdBacklot")->click(); });
    rig.press(*window, "cmdAmbush");
    // The last press is the map the server ends on.
    EXPECT_EQ(rig.received(), QStringList({rig.say("map changed to mp_convoy (Ambush)"),
                                           "map mp_convoy", "map mp_backlot"}));
    EXPECT_EQ(rig.server.cvar("mapname"), "mp_backlot");
}

// Pins the positions that differ with the window's height. Sizes are given in twips and go through
// the same conversion as the layout, so the test does not depend on pixel values.
TEST(CoDUOMapsLayout, TheTallerWindowMovesTheBottomRowAndGrowsTheRotationLists) {
    MapsRig rig(Game::CoDUO, QStringLiteral("noco"));
    auto* window = rig.show<MapsWindow>(QStringLiteral("frmDialogCoDUOMaps"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(ui::TwipsToPixels(7335), ui::TwipsToPixels(10815)));
    EXPECT_EQ(window->ckDevMap->y(), ui::TwipsToPixels(10320));
    EXPECT_EQ(window->cmdOK->y(), ui::TwipsToPixels(10320));
    EXPECT_EQ(window->frameMaps->height(), ui::TwipsToPixels(8655));
    const maps::MapRotationEditor* editor = window->frameMapRotation;
    // Both lists must grow by the same amount, and the controls checked below them have to move
    // down with them.
    EXPECT_EQ(editor->lstMaps->height(), ui::TwipsToPixels(4155));
    EXPECT_EQ(editor->lstRotation->height(), ui::TwipsToPixels(4155));
    EXPECT_EQ(editor->cmdSetRotation->y(), ui::TwipsToPixels(4800));
    EXPECT_EQ(editor->ckMapRotationManual->y(), ui::TwipsToPixels(5400));
    EXPECT_EQ(editor->cmdRotation->y(), ui::TwipsToPixels(7560));
    // The last group's long codes take wider buttons.
    EXPECT_EQ(window->findChild<QPushButton*>("cmdUODawnville")->width(), ui::TwipsToPixels(1695));
    EXPECT_EQ(window->findChild<QPushButton*>("cmdUODawnvillePic")->x(), ui::TwipsToPixels(5880));
}

}  // namespace
