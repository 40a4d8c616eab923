/*
 * Holds constant tables that more than one game's catalogue can draw on, as arrays whose length is
 * part of their type, so they can be joined with further rows at compile time. The tables depend
 * on each other through plain strings: limit rows name the frame of a tab, and the rotation
 * entries use the same gametype codes as the gametype buttons. Nothing here checks that these
 * agree, so a renamed frame or code has to be changed in each table. Being inline, each table is
 * one object however many files include it.
 */
#pragma once
// Call of Duty's tables, which United Offensive's windows begin with: its sixteen stock maps (in
// Call of Duty's two columns of eight), the gametypes of its rotation entries, and its gametype
// window's tabs, buttons and limit rows.

#include "maps/model/gametype_catalogue.h"
#include "maps/model/map_catalogue.h"

#include <array>

namespace maps::cod {

// The pictures run from 1 to 16 in the order of the rows, and the last two numbers are the column
// and the row in it, both counted from 1. For mp_stalingrad they are 2 and 7, which the maps
// window turns into left 2160 and top 3840 + 360 * 6 = 6000. Every row has an announcement, so
// each of these changes is told to the players.
inline constexpr auto kStockMaps = std::to_array<MapRow>({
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
});

// The same six codes as in kGametypes, but in another order, so the two tables must be matched by
// code and never by index.
inline constexpr auto kRotationGametypes = std::to_array<RotationGametype>({
    {"DeathMatch", "dm"},
    {"Team DeathMatch", "tdm"},
    {"Search & Destroy", "sd"},
    {"HeadQuarters", "hq"},
    {"Behind Enemy Lines", "bel"},
    {"Retrieval", "re"},
});

// Apart from the first, each tab is the home of the limit rows that carry its frame's name.
inline constexpr auto kGametypeTabs = std::to_array<GametypeTab>({
    {"Gametype", "frameGametype"},
    {"DM", "frameDM"},
    {"TDM", "frameTDM"},
    {"SD", "frameSD"},
    {"RE", "frameRE"},
    {"BEL", "frameBEL"},
    {"HQ", "frameHQ"},
});

// "Enemey" is how players have always read it in game.
inline constexpr auto kGametypes = std::to_array<Gametype>({
    {"dm", "cmdDM", "Deathmatch", "Gametype changed to Deathmatch"},
    {"tdm", "cmdTDM", "Team Deathmatch", "Gametype changed to Team Deathmatch"},
    {"sd", "cmdSD", "Search and Destroy", "Gametype changed to Search and Destroy"},
    {"re", "cmdRE", "Retrieval", "Gametype changed to Retrieval"},
    {"bel", "cmdBEL", "Behind Enemy Lines", "Gametype changed to Behind Enemey Lines"},
    {"hq", "cmdHQ", "Headquarters", "Gametype changed to Headquarters"},
});

// The cvar names end in a space, so that a value put straight after them gives a whole command, as
// in "scr_sd_roundlimit 11". The kind is written out in full because a short name for it in a
// header would reach every file that includes it. Show carrier on compass is the one check row;
// its "1" means on.
inline constexpr auto kLimits = std::to_array<LimitRow>({
    {"frameDM", LimitKind::Text, "Score limit:", "txtDMScoreLimit", "cmdDMScoreLimit",
     "scr_dm_scorelimit ", "50"},
    {"frameDM", LimitKind::Text, "Time limit:", "txtDMTimeLimit", "cmdDMTimeLimit",
     "scr_dm_timelimit ", "20"},

    {"frameTDM", LimitKind::Text, "Score limit:", "txtTDMScoreLimit", "cmdTDMScoreLimit",
     "scr_tdm_scorelimit ", "150"},
    {"frameTDM", LimitKind::Text, "Time limit:", "txtTDMTimeLimit", "cmdTDMTimeLimit",
     "scr_tdm_timelimit ", "20"},
    // The penalty is one cvar for every team gametype.
    {"frameTDM", LimitKind::Text, "Team score penalty:", "txtTDMTeamScorePenalty",
     "cmdTDMTeamScorePenalty", "scr_teamscorepenalty ", "0"},

    {"frameSD", LimitKind::Text, "Score limit:", "txtSDScoreLimit", "cmdSDScoreLimit",
     "scr_sd_scorelimit ", "6"},
    {"frameSD", LimitKind::Text, "Time limit:", "txtSDTimeLimit", "cmdSDTimeLimit",
     "scr_sd_timelimit ", "20"},
    {"frameSD", LimitKind::Text, "Round limit:", "txtSDRoundLimit", "cmdSDRoundLimit",
     "scr_sd_roundlimit ", "11"},
    {"frameSD", LimitKind::Text, "Round length:", "txtSDRoundLength", "cmdSDRoundLength",
     "scr_sd_roundlength ", "4"},
    {"frameSD", LimitKind::Text, "Grace period:", "txtSDGracePeriod", "cmdSDGracePeriod",
     "scr_sd_graceperiod ", "15"},

    {"frameRE", LimitKind::Text, "Score limit:", "txtREScoreLimit", "cmdREScoreLimit",
     "scr_re_scorelimit ", "6"},
    {"frameRE", LimitKind::Text, "Time limit:", "txtRETimeLimit", "cmdRETimeLimit",
     "scr_re_timelimit ", "20"},
    {"frameRE", LimitKind::Text, "Round limit:", "txtRERoundLimit", "cmdRERoundLimit",
     "scr_re_roundlimit ", "11"},
    {"frameRE", LimitKind::Text, "Round length:", "txtRERoundLength", "cmdRERoundLength",
     "scr_re_roundlength ", "4"},
    {"frameRE", LimitKind::Text, "Grace period:", "txtREGracePeriod", "cmdREGracePeriod",
     "scr_re_graceperiod ", "15"},
    {"frameRE", LimitKind::Check, "Show carrier on compass", "ckREShowCarrier", "cmdREShowCarrier",
     "scr_re_showcarrier ", "1"},

    {"frameBEL", LimitKind::Text, "Score limit:", "txtBELScoreLimit", "cmdBELScoreLimit",
     "scr_bel_scorelimit ", "60"},
    {"frameBEL", LimitKind::Text, "Time limit:", "txtBELTimeLimit", "cmdBELTimeLimit",
     "scr_bel_timelimit ", "20"},
    // The gametype script reads the seconds a living player earns a point after from this cvar.
    {"frameBEL", LimitKind::Text, "Alive point time:", "txtBELAlivePointTime",
     "cmdBELAlivePointTime", "scr_bel_alivepointtime ", "10"},

    {"frameHQ", LimitKind::Text, "Score limit:", "txtHQScoreLimit", "cmdHQScoreLimit",
     "scr_hq_scorelimit ", "350"},
    {"frameHQ", LimitKind::Text, "Time limit:", "txtHQTimeLimit", "cmdHQTimeLimit",
     "scr_hq_timelimit ", "20"},
});

}  // namespace maps::cod
