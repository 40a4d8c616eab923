// Call of Duty 4's maps window: its seventeen stock maps in the order of their names, Fast
// Restart, no installed-map list (the maps lie in fast files no listing shows), and the stock
// maps in the rotation editor also without a server.
#include "maps/model/catalogues.h"

namespace maps {

namespace {

// Only Ambush tells the players before the change; Winter Crash came later and took the last
// picture before the unknown one.
constexpr MapRow kRows[] = {
    {"mp_convoy", "cmdAmbush", "cmdAmbushPic", 1, "mp_convoy (Ambush)",
     "map changed to mp_convoy (Ambush)", 1, 1},
    {"mp_backlot", "cmdBacklot", "cmdBacklotPic", 2, "mp_backlot (Backlot)", nullptr, 1, 2},
    {"mp_bloc", "cmdBloc", "cmdBlocPic", 3, "mp_bloc (Bloc)", nullptr, 1, 3},
    {"mp_bog", "cmdBog", "cmdBogPic", 4, "mp_bog (Bog)", nullptr, 1, 4},
    {"mp_countdown", "cmdCountdown", "cmdCountdownPic", 5, "mp_countdown (Countdown)", nullptr, 1,
     5},
    {"mp_crash", "cmdCrash", "cmdCrashPic", 6, "mp_crash (Crash)", nullptr, 1, 6},
    {"mp_crash_snow", "cmdCrashSnow", "cmdCrashSnowPic", 17, "mp_crash_snow (Winter Crash)",
     nullptr, 1, 7},
    {"mp_crossfire", "cmdCrossfire", "cmdCrossfirePic", 7, "mp_crossfire (Crossfire)", nullptr, 1,
     8},
    {"mp_citystreets", "cmdDistrict", "cmdDistrictPic", 8, "mp_citystreets (District)", nullptr, 2,
     1},
    {"mp_farm", "cmdDownpour", "cmdDownpourPic", 9, "mp_farm (Downpour)", nullptr, 2, 2},
    {"mp_overgrown", "cmdOvergrown", "cmdOvergrownPic", 10, "mp_overgrown (Overgrown)", nullptr, 2,
     3},
    {"mp_pipeline", "cmdPipeline", "cmdPipelinePic", 11, "mp_pipeline (Pipeline)", nullptr, 2, 4},
    {"mp_shipment", "cmdShipment", "cmdShipmentPic", 12, "mp_shipment (Shipment)", nullptr, 2, 5},
    {"mp_showdown", "cmdShowdown", "cmdShowdownPic", 13, "mp_showdown (Showdown)", nullptr, 2, 6},
    {"mp_strike", "cmdStrike", "cmdStrikePic", 14, "mp_strike (Strike)", nullptr, 2, 7},
    {"mp_vacant", "cmdVacant", "cmdVacantPic", 15, "mp_vacant (Vacant)", nullptr, 2, 8},
    {"mp_cargoship", "cmdWetwork", "cmdWetworkPic", 16, "mp_cargoship (Wet Work)", nullptr, 3, 1},
};

// Team Deathmatch is "war" on these servers, as the gametype window sends it: "tdm" names no
// gametype they have, and a rotation entry of it fails when the server reaches it.
constexpr RotationGametype kRotationGametypes[] = {
    {"Free For All", "dm"}, {"Team DeathMatch", "war"}, {"Search & Destroy", "sd"},
    {"Domination", "dom"},  {"Sabotage", "sab"},        {"King of the Hill", "koth"},
};

}  // namespace

const MapCatalogue kCoD4Maps = {
    .name = "frmDialogCoD4Maps",
    .caption = "Call of Duty 4 - Maps",
    .titlePrefix = "Call of Duty 4 - ",
    .pictureFolder = "CoD4",
    .rows = kRows,
    .unknownPicture = 18,
    .fastRestart = true,
    .installedMapsExtension = nullptr,
    .rotationMaps = RotationMaps::Stock,
    .rotationGametypes = kRotationGametypes,
    .statusAtLoad = false,
};

}  // namespace maps
