// United Offensive's maps window: Call of Duty's sixteen maps and nineteen of its own, in three
// columns of thirteen, taller than the others to hold them.
#include "maps/model/catalogues.h"
#include "maps/model/cod_base_tables.h"
#include "maps/model/joined.h"

namespace maps {

namespace {

// Call of Duty's maps fill column 1 and the top of column 2.
constexpr auto kCoDRows = [] {
    // This is a copy, so the new places leave the shared base table, which Call of Duty's own
    // window uses, as it was. Codes, buttons, pictures and labels carry over unchanged.
    auto rows = cod::kStockMaps;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i);
        // Here n counts from 0 but grid cells count from 1. Index 12 gets column 1, row 13; index
        // 13 gets column 2, row 1; index 15, the last of sixteen, gets column 2, row 3. Row 4 then
        // stays empty, and the game's own maps start at row 5, so a base table longer by two would
        // run into mp_arnhem.
        rows[i].column = n < 13 ? 1 : 2;
        rows[i].row = n < 13 ? n + 1 : n - 12;
    }
    return rows;
}();

// The last group's long codes take wider buttons.
constexpr int kWide = 1695;

// An empty cell stands before these and another before the last group.
constexpr auto kOwnRows = std::to_array<MapRow>({
    {"mp_arnhem", "cmdArnhem", "cmdArnhemPic", 17, "mp_arnhem", "map changed to mp_arnhem", 2, 5},
    {"mp_berlin", "cmdBerlin", "cmdBerlinPic", 18, "mp_berlin", "map changed to mp_berlin", 2, 6},
    {"mp_cassino", "cmdCassino", "cmdCassinoPic", 19, "mp_cassino", "map changed to mp_cassino", 2,
     7},
    {"mp_foy", "cmdFoy", "cmdFoyPic", 20, "mp_foy", "map changed to mp_foy", 2, 8},
    {"mp_italy", "cmdItaly", "cmdItalyPic", 21, "mp_italy", "map changed to mp_italy", 2, 9},
    {"mp_kharkov", "cmdKharkov", "cmdKharkovPic", 22, "mp_kharkov", "map changed to mp_kharkov", 2,
     10},
    {"mp_kursk", "cmdKursk", "cmdKurskPic", 23, "mp_kursk", "map changed to mp_kursk", 2, 11},
    {"mp_ponyri", "cmdPonyri", "cmdPonyriPic", 24, "mp_ponyri", "map changed to mp_ponyri", 2, 12},
    {"mp_rhinevalley", "cmdRhinevalley", "cmdRhinevalleyPic", 25, "mp_rhinevalley",
     "map changed to mp_rhinevalley", 2, 13},
    {"mp_sicily", "cmdSicily", "cmdSicilyPic", 26, "mp_sicily", "map changed to mp_sicily", 3, 1},
    {"mp_uo_stanjel", "cmdStanjel", "cmdStanjelPic", 27, "mp_uo_stanjel",
     "map changed to mp_uo_stanjel", 3, 2},
    {"mp_peaks", "cmdPeaks", "cmdPeaksPic", 28, "mp_peaks", "map changed to mp_peaks", 3, 4, kWide},
    {"mp_streets", "cmdStreets", "cmdStreetsPic", 29, "mp_streets", "map changed to mp_streets", 3,
     5, kWide},
    {"mp_uo_carentan", "cmdUOCarentan", "cmdUOCarentanPic", 30, "mp_uo_carentan",
     "map changed to mp_uo_carentan", 3, 6, kWide},
    {"mp_uo_dawnville", "cmdUODawnville", "cmdUODawnvillePic", 31, "mp_uo_dawnville",
     "map changed to mp_uo_dawnville", 3, 7, kWide},
    {"mp_uo_depot", "cmdUODepot", "cmdUODepotPic", 32, "mp_uo_depot", "map changed to mp_uo_depot",
     3, 8, kWide},
    {"mp_uo_harbor", "cmdUOHarbor", "cmdUOHarborPic", 33, "mp_uo_harbor",
     "map changed to mp_uo_harbor", 3, 9, kWide},
    {"mp_uo_hurtgen", "cmdUOHurtgen", "cmdUOHurtgenPic", 34, "mp_uo_hurtgen",
     "map changed to mp_uo_hurtgen", 3, 10, kWide},
    {"mp_uo_powcamp", "cmdUOPowcamp", "cmdUOPowcampPic", 35, "mp_uo_powcamp",
     "map changed to mp_uo_powcamp", 3, 11, kWide},
});

// The base rows come first, and lookups by code take the first match. Picture numbers are written
// out in each row, not counted from its position, so inserting a row renumbers nothing.
constexpr auto kRows = Joined(kCoDRows, kOwnRows);

// The display text is matched exactly, with case, when a choice is turned back into its code;
// "Domination" gives "dom", and so an entry such as "gametype dom map mp_foy".
constexpr auto kRotationGametypes =
    Joined(cod::kRotationGametypes, std::to_array<RotationGametype>({
                                        {"Domination", "dom"},
                                        {"Base Assault", "bas"},
                                        {"Capture the Flag", "ctf"},
                                    }));

}  // namespace

// The new maps use pictures 17 to 35, so the unknown-map picture is 36; another map picture at the
// end of the list has to push it up by one. At 15 twips a pixel the window is 120 pixels taller,
// the rotation lists grow by 78 and the controls below them move down by 80.
const MapCatalogue kCoDUOMaps = {
    .name = "frmDialogCoDUOMaps",
    .caption = "Call of Duty: UO - Maps",
    .titlePrefix = "Call of Duty: UO - ",
    .pictureFolder = "CoDUO",
    .rows = kRows,
    .unknownPicture = 36,
    .fastRestart = false,
    .installedMapsExtension = ".bsp",
    .rotationMaps = RotationMaps::Installed,
    .rotationGametypes = kRotationGametypes,
    .statusAtLoad = true,
    .extraHeight = 1800,
    .rotationListGrowth = 1170,
    .rotationLowerShift = 1200,
};

}  // namespace maps
