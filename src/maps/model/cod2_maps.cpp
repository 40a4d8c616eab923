// Call of Duty 2's maps window: its fifteen stock maps with their places, two columns, and Fast
// Restart.
#include "maps/model/catalogues.h"

namespace maps {

namespace {

// The railyard's buttons are named after the city it stands for.
constexpr MapRow kRows[] = {
    {"mp_breakout", "cmdBreakout", "cmdBreakoutPic", 1, "mp_breakout (Villers-Bocage, France)",
     "map changed to mp_breakout", 1, 1},
    {"mp_brecourt", "cmdBrecourt", "cmdBrecourtPic", 2, "mp_brecourt (Brecourt, France)",
     "map changed to mp_brecourt", 1, 2},
    {"mp_burgundy", "cmdBurgundy", "cmdBurgundyPic", 3, "mp_burgundy (Burgundy, France)",
     "map changed to mp_burgundy", 1, 3},
    {"mp_carentan", "cmdCarentan", "cmdCarentanPic", 4, "mp_carentan (Carentan, France)",
     "map changed to mp_carentan", 1, 4},
    {"mp_dawnville", "cmdDawnville", "cmdDawnvillePic", 5, "mp_dawnville (St. Mere Eglise, France)",
     "map changed to mp_dawnville", 1, 5},
    {"mp_decoy", "cmdDecoy", "cmdDecoyPic", 6, "mp_decoy (El Alamein, Egypt)",
     "map changed to mp_decoy", 1, 6},
    {"mp_downtown", "cmdDowntown", "cmdDowntownPic", 7, "mp_downtown (Moscow, Russia)",
     "map changed to mp_downtown", 1, 7},
    {"mp_farmhouse", "cmdFarmhouse", "cmdFarmhousePic", 8, "mp_farmhouse (Beltot, France)",
     "map changed to mp_farmhouse", 1, 8},
    {"mp_leningrad", "cmdLeningrad", "cmdLeningradPic", 9, "mp_leningrad (Leningrad, Russia)",
     "map changed to mp_leningrad", 2, 1},
    {"mp_matmata", "cmdMatmata", "cmdMatmataPic", 10, "mp_matmata (Matmata, Tunisia)",
     "map changed to mp_matmata", 2, 2},
    {"mp_railyard", "cmdStalingrad", "cmdStalingradPic", 11, "mp_railyard (Stalingrad, Russia)",
     "map changed to mp_railyard", 2, 3},
    {"mp_toujane", "cmdToujane", "cmdToujanePic", 12, "mp_toujane (Toujane, Tunisia)",
     "map changed to mp_toujane", 2, 4},
    {"mp_trainstation", "cmdTrainstation", "cmdTrainstationPic", 13,
     "mp_trainstation (Caen, France)", "map changed to mp_trainstation", 2, 5},
    {"mp_harbor", "cmdHarbor", "cmdHarborPic", 14, "mp_harbor (Rostov, Russia)",
     "map changed to mp_harbor", 2, 6},
    {"mp_rhine", "cmdRhine", "cmdRhinePic", 15, "mp_rhine (Wallendar, Germany)",
     "map changed to mp_rhine", 2, 7},
};

// The first string is the name to read, the second the gametype's code. The codes are the same
// five as in this game's gametype window, so a gametype added to one table belongs in the other
// too.
constexpr RotationGametype kRotationGametypes[] = {
    {"DeathMatch", "dm"},        {"Team DeathMatch", "tdm"}, {"Search & Destroy", "sd"},
    {"Capture the Flag", "ctf"}, {"HeadQuarters", "hq"},
};

}  // namespace

// The pictures of the rows run from 1 to 15 and the unknown one follows as 16, so a new map with a
// picture of its own means moving that number. The extension gives the window its Retrieve Maps
// tab, and with RotationMaps::Installed the rotation editor takes its maps from that listing:
// without the extension no listing would be asked and the editor would get no maps. With
// statusAtLoad the load ends by clearing the console and sending "status". Fast Restart moves Next
// Map down from 720 to 1200.
const MapCatalogue kCoD2Maps = {
    .name = "frmDialogCoD2Maps",
    .caption = "Call of Duty 2 - Maps",
    .titlePrefix = "Call of Duty 2 - ",
    .pictureFolder = "CoD2",
    .rows = kRows,
    .unknownPicture = 16,
    .fastRestart = true,
    .installedMapsExtension = ".d3dbsp",
    .rotationMaps = RotationMaps::Installed,
    .rotationGametypes = kRotationGametypes,
    .statusAtLoad = true,
};

}  // namespace maps
