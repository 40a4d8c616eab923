// The maps a server lists as installed: the listing's lines turned into names, and the Retrieve
// Maps page's Change map.
#include "maps_rig.h"

#include "maps/installed_map_list.h"
#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/model/installed_maps.h"
#include "maps/sorted_list.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Checks how the server's listing of map files becomes the names a maps window offers, first on
// the parser alone and then through the window. The parameterised cases feed a reply and an
// extension to InstalledMaps and compare the whole list, so order, capitals and repeats all count.
// The window tests load against a simulated server that holds two map files, choose a name and
// read back the commands it got. Loading sends commands of its own, so the fixture empties the
// received list before a test acts.
struct ListingCase {
    const char* name;
    // After the line break the reply handler puts first: the listing as the buffer holds it.
    QString reply;
    const char* extension;
    QStringList names;
};

// The first heading line ends in the bare word bsp, so a match on the letters without their dot
// would take the heading for a map.
const QString kHead = QStringLiteral("\r\nDirectory of maps/mp bsp\r\n---------------\r\n");

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, GivesTheNames) {
    EXPECT_EQ(maps::InstalledMaps(GetParam().reply, QLatin1String(GetParam().extension)),
              GetParam().names);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. The extension counts with its dot but without regard to capitals:
// MP_Harbor.BSP passes for .bsp, mp_b.d3dbsp does not.
INSTANTIATE_TEST_SUITE_P(
    Replies, Listing,
    ::testing::Values(
        ListingCase{"empty", "", ".bsp", {}},
        ListingCase{"only_the_heading", "\r\nDirectory\r\n---------------\r\n", ".bsp", {}},
        ListingCase{
            "bsp", kHead + "mp_harbor.bsp\r\nmp_depot.bsp\r\n", ".bsp", {"mp_harbor", "mp_depot"}},
        ListingCase{"d3dbsp", kHead + "mp_toujane.d3dbsp\r\n", ".d3dbsp", {"mp_toujane"}},
        ListingCase{"capitals_kept", kHead + "MP_Harbor.BSP\r\n", ".bsp", {"MP_Harbor"}},
        // Another window's reply in the shared buffer, or a file of another kind, is no map.
        ListingCase{"other_lines_left_out",
                    kHead + "abcdef\r\n\"sv_hostname\" is:\"x^7\"\r\nmp_a.d3dbsp\r\nmp_b.bsp\r\n",
                    ".bsp",
                    {"mp_b"}},
        ListingCase{"bsp_is_no_d3dbsp", kHead + "mp_a.bsp\r\nmp_b.d3dbsp\r\n", ".d3dbsp", {"mp_b"}},
        ListingCase{"no_name_before_the_extension", kHead + ".bsp\r\nbsp\r\n", ".bsp", {}},
        ListingCase{"blanks_are_a_name", kHead + "  .bsp\r\n", ".bsp", {"  "}},
        ListingCase{"twice_listed", kHead + "mp_a.bsp\r\nmp_a.bsp\r\n", ".bsp", {"mp_a", "mp_a"}},
        ListingCase{
            "two_datagrams", kHead + "mp_a.bsp\r\n\r\nmp_b.bsp\r\n", ".bsp", {"mp_a", "mp_b"}},
        // A name that would end the command it goes into is left out.
        ListingCase{"command_breakers_left_out",
                    kHead + "mp_x;quit.bsp\r\nmp_\"q\".bsp\r\nmp_\x01.bsp\r\nmp_ok.bsp\r\n",
                    ".bsp",
                    {"mp_ok"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortedList, PlacesCapitalsAsSmallLettersAndEqualsAfterEachOther) {
    const QStringList list = {"mp_a", "MP_B", "mp_c"};
    // Equals are passed over: mp_b matches MP_B in row 1, so its place is 2, just after it.
    EXPECT_EQ(maps::SortedPosition(list, "mp_b"), 2);
    EXPECT_EQ(maps::SortedPosition(list, "MP_A"), 1);
    EXPECT_EQ(maps::SortedPosition(list, "a"), 0);
    EXPECT_EQ(maps::SortedPosition(list, "z"), 3);
}

class ChangeMap : public ::testing::Test {
protected:
    void SetUp() override {
        // The files must be on the server before the window is shown, because the listing is asked
        // for during the load.
        rig.server.setFiles("maps/mp", {"mp_bocage.bsp", "mp_custom.bsp"});
        window = rig.show<maps::MapsWindow>("frmDialogCoDMaps");
        ASSERT_NE(window, nullptr);
        list = window->frameRetrieveMaps->lstRetrieveMaps2;
        rig.received();
    }

    void select(const QString& name) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test goes on with whatever row was
        // current.
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
    }

    MapsRig rig;
    maps::MapsWindow* window = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(ChangeMap, SendsTheChosenMapAnnounced) {
    EXPECT_TRUE(
        window->frameRetrieveMaps->lstRetrieveMaps->toPlainText().contains("mp_custom.bsp"));
    select("mp_custom");
    rig.press(*window, "cmdChangeMap");
    EXPECT_EQ(rig.received(), QStringList({rig.say("map changed to mp_custom"), "map mp_custom"}));
    select("mp_bocage");
    // The box changes the command word alone, from map to devmap; the announcement keeps its
    // wording.
    window->ckDevMap->setChecked(true);
    rig.press(*window, "cmdChangeMap");
    EXPECT_EQ(rig.received(),
              QStringList({rig.say("map changed to mp_bocage"), "devmap mp_bocage"}));
}

TEST_F(ChangeMap, WithNoMapChosenSendsNothing) {
    // A freshly loaded list has no current row, so the press must end before the announcement too,
    // not just before the map command.
    rig.press(*window, "cmdChangeMap");
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

TEST(InstalledMaps, NotConnectedLeavesBothListsEmpty) {
    MapsRig rig;
    // Set before the window is shown, since the load goes by the tag that gameTag returns.
    rig.tag = QStringLiteral("noco");
    auto* window = rig.show<maps::MapsWindow>("frmDialogCoDMaps");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameRetrieveMaps->lstRetrieveMaps2->count(), 0);
    EXPECT_EQ(window->frameMapRotation->lstMaps->count(), 0);
}

}  // namespace
