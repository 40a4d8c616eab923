// Call of Duty's maps window: its sixteen stock maps, two columns of eight.
#include "maps/catalogues.h"

namespace maps {

namespace {

// The last two numbers are the column and the place in it, both counted from 1: the eighth map,
// mp_hurtgen, ends the first column at 1, 8 and the ninth, mp_neuville, opens the second at 2, 1.
// Two rows must not share a pair. The number after the picture button's name runs from 1 to 16
// without a gap, and unknownPicture below takes the next one, 17.
constexpr MapRow kRows[] = {
    {"mp_bocage", "cmdBocage", "cmdBocPic", 1, "mp_bocage", "map changed to mp_bocage", 1, 1},
    {"mp_brecourt", "cmdBrecourt", "cmdBrePic", 2, "mp_brecourt", "map changed to mp_brecourt", 1,
     2},
    {"mp_carentan", "cmdCarentan", "cmdCarPic", 3, "mp_carentan", "map changed to mp_carentan", 1,
     3},
    {"mp_chateau", "cmdChateau", "cmdChaPic", 4, "mp_chateau", "map changed to mp_chateau", 1, 4},
    {"mp_dawnville", "cmdDawnville", "cmdDawPic", 5, "mp_dawnville", "map changed to mp_dawnville",
     1, 5},
    {"mp_depot", "cmdDepot", "cmdDepPic", 6, "mp_depot", "map changed to mp_depot", 1, 6},
    {"mp_harbor", "cmdHarbor", "cmdHarPic", 7, "mp_harbor", "map changed to mp_harbor", 1, 7},
    {"mp_hurtgen", "cmdHurtgen", "cmdHurPic", 8, "mp_hurtgen", "map changed to mp_hurtgen", 1, 8},
    {"mp_neuville", "cmdNeuville", "cmdNeuPic", 9, "mp_neuville", "map changed to mp_neuville", 2,
     1},
    {"mp_pavlov", "cmdPavlov", "cmdPavPic", 10, "mp_pavlov", "map changed to mp_pavlov", 2, 2},
    {"mp_powcamp", "cmdPowcamp", "cmdPowPic", 11, "mp_powcamp", "map changed to mp_powcamp", 2, 3},
    {"mp_railyard", "cmdRailyard", "cmdRaiPic", 12, "mp_railyard", "map changed to mp_railyard", 2,
     4},
    {"mp_rocket", "cmdRocket", "cmdRocPic", 13, "mp_rocket", "map changed to mp_rocket", 2, 5},
    {"mp_ship", "cmdShip", "cmdShiPic", 14, "mp_ship", "map changed to mp_ship", 2, 6},
    {"mp_stalingrad", "cmdStalingrad", "cmdStaPic", 15, "mp_stalingrad",
     "map changed to mp_stalingrad", 2, 7},
    {"mp_tigertown", "cmdTigertown", "cmdTigPic", 16, "mp_tigertown", "map changed to mp_tigertown",
     2, 8},
};

// The second string is the game's code, the same six codes that kCoDGametypes sends with
// g_gametype, though the order and some of the wording differ here.
constexpr RotationGametype kRotationGametypes[] = {
    {"DeathMatch", "dm"},   {"Team DeathMatch", "tdm"},    {"Search & Destroy", "sd"},
    {"HeadQuarters", "hq"}, {"Behind Enemy Lines", "bel"}, {"Retrieval", "re"},
};

}  // namespace

// C++ takes designated initialisers only in the order the members are declared, so a new entry has
// to go in at its declared place. titlePrefix already ends in its separator, so the word that
// follows it needs none.
const MapCatalogue kCoDMaps = {
    .name = "frmDialogCoDMaps",
    .caption = "Call of Duty - Maps",
    .titlePrefix = "Call of Duty - ",
    .pictureFolder = "CoD",
    .rows = kRows,
    .unknownPicture = 17,
    .fastRestart = false,
    .installedMapsQuery = "dir maps/mp bsp",
    .installedMapsCut = 4,
    .rotationMaps = RotationMaps::Installed,
    .rotationGametypes = kRotationGametypes,
    .statusAtLoad = true,
};

}  // namespace maps
