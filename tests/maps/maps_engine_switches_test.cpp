// The maps window's switches that Call of Duty leaves off, on a small catalogue of the later
// games' kind: Fast Restart, rows sent without an announcement, no installed-map tab, the
// rotation's maps from the catalogue, and a load that ends without "status".
#include "maps_rig.h"

#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/sorted_list.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace {

// Opens a maps window on a small catalogue made here, to try the switches one by one against a
// simulated server. The rows and gametypes feed the catalogue, the fixture registers a form that
// builds its window from it, and the tests compare the controls and the commands the server
// received. One row has an announcement and the other has none, so both ways of sending a map are
// covered.
constexpr maps::MapRow kRows[] = {
    {"mp_convoy", "cmdAmbush", "cmdAmbushPic", 2, "mp_convoy (Ambush)",
     "map changed to mp_convoy (Ambush)", 1, 1},
    {"mp_backlot", "cmdBacklot", "cmdBacklotPic", 1, "mp_backlot (Backlot)", nullptr, 1, 2},
};

constexpr maps::RotationGametype kGametypes[] = {{"Free For All", "dm"}};

// The rows use pictures 1 and 2, which leaves 3 for the unknown card. With no extension there is
// no installed-maps page, so the rotation takes its maps from the rows.
const maps::MapCatalogue kStockCatalogue = {
    .name = "frmTestMaps",
    .caption = "Test - Maps",
    .titlePrefix = "Test - ",
    .pictureFolder = "Test",
    .rows = kRows,
    .unknownPicture = 3,
    .fastRestart = true,
    .installedMapsExtension = nullptr,
    .rotationMaps = maps::RotationMaps::Stock,
    .rotationGametypes = kGametypes,
    .statusAtLoad = false,
};

class StockWindow : public ::testing::Test {
protected:
    maps::MapsWindow* open(const QString& tag) {
        rig.tag = tag;
        // The factory runs when show asks for the form, after the tag has been set. It captures
        // the fixture, which must therefore outlive the window.
        rig.forms.registerForm("frmTestMaps", [this](platform::Services& s, ui::Forms& f) {
            return new maps::MapsWindow(kStockCatalogue, s, f, rig);
        });
        return rig.show<maps::MapsWindow>("frmTestMaps");
    }

    MapsRig rig{simserver::Game::CoD4, QStringLiteral("cod4")};
};

TEST_F(StockWindow, LoadReadsOnlyTheMapAndLeavesTheConsole) {
    rig.server.setCvar("mapname", "mp_convoy");
    auto* window = open("cod4");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rig.received(), QStringList({"mapname"}));
    EXPECT_TRUE(rig.console.text().contains(QLatin1String("] mapname")));
    // mp_convoy is the first row but has picture 2, so the number comes from the row and not from
    // its position.
    EXPECT_EQ(window->shownPicture(), 2);
    EXPECT_EQ(window->lblMapInfo->text(), "Currently running: mp_convoy (Ambush)");
    EXPECT_EQ(window->frameRetrieveMaps, nullptr);
}

TEST_F(StockWindow, TheRotationOffersTheCatalogueMapsAlsoWithoutAServer) {
    auto* window = open("noco");
    ASSERT_NE(window, nullptr);
    // The codes come sorted, not in row order, and without the names in brackets.
    EXPECT_EQ(maps::Entries(*window->frameMapRotation->lstMaps),
              QStringList({"mp_backlot", "mp_convoy"}));
    // The second tab is the rotation's.
    window->ts1->setCurrentIndex(1);
    EXPECT_FALSE(window->frameMapRotation->isHidden());
    EXPECT_TRUE(window->frameMaps->isHidden());
}

TEST_F(StockWindow, FastRestartIsAnnouncedAndARowWithoutAnnouncementGoesAtOnce) {
    auto* window = open("cod4");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->cmdFastRestart, nullptr);
    rig.received();
    rig.press(*window, "cmdFastRestart");
    EXPECT_EQ(rig.received(), QStringList({rig.say("fast map restart"), "fast_restart"}));
    const std::int64_t pressed = rig.world.clock.nowMs();
    // Clicked directly, because press would run the clock afterwards and hide a wait inside the
    // click. With no announcement to send first, the time must not move.
    window->findChild<QPushButton*>("cmdBacklot")->click();
    EXPECT_EQ(rig.world.clock.nowMs(), pressed);
    rig.world.run(100);
    EXPECT_EQ(rig.received(), QStringList({"map mp_backlot"}));
    rig.press(*window, "cmdAmbush");
    EXPECT_EQ(rig.received(),
              QStringList({rig.say("map changed to mp_convoy (Ambush)"), "map mp_convoy"}));
}

}  // namespace
