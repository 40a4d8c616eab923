// Call of Duty 4's gametype window: six gametypes with lives, respawn and bomb limits, centred on
// the screen.
#include "maps/model/catalogues.h"

namespace maps {

namespace {

// The captions are what players call the gametypes, while the frame names are what the limit rows
// go by, and the two can differ: the tab "FFA" holds the rows of "frameDM". A row therefore has to
// repeat the second string and not the caption. The first tab holds no limit rows, and each of the
// other six has its own block in kLimits, in the same order as the tabs.
constexpr GametypeTab kTabs[] = {
    {"Gametype", "frameGametype"}, {"FFA", "frameDM"},  {"TDM", "frameTDM"},   {"SD", "frameSD"},
    {"DOM", "frameDOM"},           {"SAB", "frameSAB"}, {"KOTH", "frameKOTH"},
};

// Team Deathmatch is "war" to these servers, its tab and frame alone are called TDM.
constexpr Gametype kGametypes[] = {
    {"dm", "cmdDM", "Free For All", "Gametype changed to Free For All"},
    {"war", "cmdWAR", "Team Deathmatch", "Gametype changed to Team Deathmatch"},
    {"sd", "cmdSD", "Search and Destroy", "Gametype changed to Search and Destroy"},
    {"dom", "cmdDOM", "Domination", "Gametype changed to Domination"},
    {"sab", "cmdSAB", "Sabotage", "Gametype changed to Sabotage"},
    {"koth", "cmdKOTH", "King of the Hill", "Gametype changed to King of the Hill"},
};

// Short names for the two kinds of row, private to this file, so that the long table below stays
// readable.
constexpr LimitKind T = LimitKind::Text;
// Used by two rows, Multi bomb and Hot Potato. Their values are "0" and their controls are named
// with "ck" in place of "txt"; a cvar that is more than on or off needs a text row.
constexpr LimitKind C = LimitKind::Check;
// The gap above a row that opens a block of its own.
constexpr int kBlockGap = 480;

// The frame and the cvar are separate strings, and for Team Deathmatch they differ: its rows lie
// on "frameTDM" but set "scr_war_" cvars, as the server knows the gametype as "war". Each cvar
// name ends in a space, so that a value put straight after it gives a whole command, as in
// "scr_war_scorelimit 750". The values are text and not numbers, which lets "2.5" and "7.5" stand
// beside whole ones. The last member, the gap above a row, is given for Auto-destroy time alone;
// the other rows leave it at its default, so a row put before that one in the hill's block would
// join the upper group.
constexpr LimitRow kLimits[] = {
    {"frameDM", T, "Score limit:", "txtDMScoreLimit", "cmdDMScoreLimit", "scr_dm_scorelimit ",
     "150"},
    {"frameDM", T, "Time limit:", "txtDMTimeLimit", "cmdDMTimeLimit", "scr_dm_timelimit ", "10"},
    {"frameDM", T, "Round limit:", "txtDMRoundLimit", "cmdDMRoundLimit", "scr_dm_roundlimit ", "1"},
    {"frameDM", T, "Lives:", "txtDMLives", "cmdDMLives", "scr_dm_numlives ", "0"},
    {"frameDM", T, "Player Respawn Delay:", "txtDMPlayerRespawnDelay", "cmdDMPlayerRespawnDelay",
     "scr_dm_playerrespawndelay ", "0"},
    {"frameDM", T, "Wave Respawn Delay:", "txtDMWaveRespawnDelay", "cmdDMWaveRespawnDelay",
     "scr_dm_waverespawndelay ", "0"},

    {"frameTDM", T, "Score limit:", "txtWARScoreLimit", "cmdWARScoreLimit", "scr_war_scorelimit ",
     "750"},
    {"frameTDM", T, "Time limit:", "txtWARTimeLimit", "cmdWARTimeLimit", "scr_war_timelimit ",
     "10"},
    {"frameTDM", T, "Round limit:", "txtWARRoundLimit", "cmdWARRoundLimit", "scr_war_roundlimit ",
     "1"},
    {"frameTDM", T, "Lives:", "txtWARLives", "cmdWARLives", "scr_war_numlives ", "0"},
    {"frameTDM", T, "Player Respawn Delay:", "txtWARPlayerRespawnDelay", "cmdWARPlayerRespawnDelay",
     "scr_war_playerrespawndelay ", "0"},
    {"frameTDM", T, "Wave Respawn Delay:", "txtWARWaveRespawnDelay", "cmdWARWaveRespawnDelay",
     "scr_war_waverespawndelay ", "0"},

    {"frameSD", T, "Score limit:", "txtSDScoreLimit", "cmdSDScoreLimit", "scr_sd_scorelimit ", "4"},
    {"frameSD", T, "Time limit:", "txtSDTimeLimit", "cmdSDTimeLimit", "scr_sd_timelimit ", "2.5"},
    {"frameSD", T, "Round limit:", "txtSDRoundLimit", "cmdSDRoundLimit", "scr_sd_roundlimit ", "0"},
    {"frameSD", T, "Round switch:", "txtSDRoundSwitch", "cmdSDRoundSwitch", "scr_sd_roundswitch ",
     "3"},
    {"frameSD", T, "Lives:", "txtSDLives", "cmdSDLives", "scr_sd_numlives ", "1"},
    {"frameSD", T, "Bomb timer:", "txtSDBombTimer", "cmdSDBombTimer", "scr_sd_bombtimer ", "45"},
    {"frameSD", T, "Plant time:", "txtSDPlantTime", "cmdSDPlantTime", "scr_sd_planttime ", "5"},
    {"frameSD", T, "Defuse time:", "txtSDDefuseTime", "cmdSDDefuseTime", "scr_sd_defusetime ", "5"},
    {"frameSD", C, "Multi bomb", "ckSDMultiBomb", "cmdSDMultiBomb", "scr_sd_multibomb ", "0"},
    {"frameSD", T, "Player Respawn Delay:", "txtSDPlayerRespawnDelay", "cmdSDPlayerRespawnDelay",
     "scr_sd_playerrespawndelay ", "0"},
    {"frameSD", T, "Wave Respawn Delay:", "txtSDWaveRespawnDelay", "cmdSDWaveRespawnDelay",
     "scr_sd_waverespawndelay ", "0"},

    {"frameDOM", T, "Score limit:", "txtDOMScoreLimit", "cmdDOMScoreLimit", "scr_dom_scorelimit ",
     "200"},
    {"frameDOM", T, "Time limit:", "txtDOMTimeLimit", "cmdDOMTimeLimit", "scr_dom_timelimit ", "0"},
    {"frameDOM", T, "Round limit:", "txtDOMRoundLimit", "cmdDOMRoundLimit", "scr_dom_roundlimit ",
     "1"},
    {"frameDOM", T, "Lives:", "txtDOMLives", "cmdDOMLives", "scr_dom_numlives ", "0"},
    {"frameDOM", T, "Player Respawn Delay:", "txtDOMPlayerRespawnDelay", "cmdDOMPlayerRespawnDelay",
     "scr_dom_playerrespawndelay ", "0"},
    {"frameDOM", T, "Wave Respawn Delay:", "txtDOMWaveRespawnDelay", "cmdDOMWaveRespawnDelay",
     "scr_dom_waverespawndelay ", "0"},

    {"frameSAB", T, "Score limit:", "txtSABScoreLimit", "cmdSABScoreLimit", "scr_sab_scorelimit ",
     "1"},
    {"frameSAB", T, "Time limit:", "txtSABTimeLimit", "cmdSABTimeLimit", "scr_sab_timelimit ",
     "20"},
    {"frameSAB", T, "Round limit:", "txtSABRoundLimit", "cmdSABRoundLimit", "scr_sab_roundlimit ",
     "0"},
    {"frameSAB", T, "Round switch:", "txtSABRoundSwitch", "cmdSABRoundSwitch",
     "scr_sab_roundswitch ", "1"},
    {"frameSAB", T, "Lives:", "txtSABLives", "cmdSABLives", "scr_sab_numlives ", "0"},
    {"frameSAB", T, "Bomb timer:", "txtSABBombTimer", "cmdSABBombTimer", "scr_sab_bombtimer ",
     "30"},
    {"frameSAB", T, "Plant time:", "txtSABPlantTime", "cmdSABPlantTime", "scr_sab_planttime ",
     "2.5"},
    {"frameSAB", T, "Defuse time:", "txtSABDefuseTime", "cmdSABDefuseTime", "scr_sab_defusetime ",
     "5"},
    {"frameSAB", C, "Hot Potato", "ckSABHotPotato", "cmdSABHotPotato", "scr_sab_hotpotato ", "0"},
    {"frameSAB", T, "Player Respawn Delay:", "txtSABPlayerRespawnDelay", "cmdSABPlayerRespawnDelay",
     "scr_sab_playerrespawndelay ", "7.5"},
    {"frameSAB", T, "Wave Respawn Delay:", "txtSABWaveRespawnDelay", "cmdSABWaveRespawnDelay",
     "scr_sab_waverespawndelay ", "0"},

    {"frameKOTH", T, "Score limit:", "txtKOTHScoreLimit", "cmdKOTHScoreLimit",
     "scr_koth_scorelimit ", "250"},
    {"frameKOTH", T, "Time limit:", "txtKOTHTimeLimit", "cmdKOTHTimeLimit", "scr_koth_timelimit ",
     "15"},
    {"frameKOTH", T, "Round limit:", "txtKOTHRoundLimit", "cmdKOTHRoundLimit",
     "scr_koth_roundlimit ", "1"},
    {"frameKOTH", T, "Round switch:", "txtKOTHRoundSwitch", "cmdKOTHRoundSwitch",
     "scr_koth_roundswitch ", "1"},
    {"frameKOTH", T, "Lives:", "txtKOTHLives", "cmdKOTHLives", "scr_koth_numlives ", "0"},
    {"frameKOTH", T, "Player Respawn Delay:", "txtKOTHPlayerRespawnDelay",
     "cmdKOTHPlayerRespawnDelay", "scr_koth_playerrespawndelay ", "0"},
    {"frameKOTH", T, "Wave Respawn Delay:", "txtKOTHWaveRespawnDelay", "cmdKOTHWaveRespawnDelay",
     "scr_koth_waverespawndelay ", "0"},
    // The hill's own cvars, read by the gametype script without the "scr_" of the others.
    {"frameKOTH", T, "Auto-destroy time:", "txtKOTHAutoDestroyTime", "cmdKOTHAutoDestroyTime",
     "koth_autodestroytime ", "60", kBlockGap},
    {"frameKOTH", T, "Spawn time:", "txtKOTHSpawnTime", "cmdKOTHSpawnTime", "koth_spawntime ", "0"},
    {"frameKOTH", T, "KOTH mode:", "txtKOTHKothMode", "cmdKOTHKothMode", "koth_kothmode ", "0"},
    {"frameKOTH", T, "Capture time:", "txtKOTHCaptureTime", "cmdKOTHCaptureTime",
     "koth_capturetime ", "20"},
    {"frameKOTH", T, "Destroy time:", "txtKOTHDestroyTime", "cmdKOTHDestroyTime",
     "koth_destroytime ", "10"},
    {"frameKOTH", T, "Delay player:", "txtKOTHDelayPlayer", "cmdKOTHDelayPlayer",
     "koth_delayPlayer ", "0"},
    {"frameKOTH", T, "Spawn delay:", "txtKOTHSpawnDelay", "cmdKOTHSpawnDelay", "koth_spawnDelay ",
     "60"},
};

}  // namespace

// The placement is named here because this window is centred on the screen, where Call of Duty 2's
// catalogue leaves it at the default. The game's title is also the start of the caption, but the
// two are separate strings and have to be changed together. The three tables are private to this
// file, so other games can use the same names for theirs; the catalogue itself is reached from
// catalogues.cpp through its extern declaration in catalogues.h, and without that include it would
// be private as well.
const GametypeCatalogue kCoD4Gametypes = {
    .name = "frmDialogcoD4Gametype",
    .gameTitle = "Call of Duty 4",
    .caption = "Call of Duty 4 - Gametype",
    .tabs = kTabs,
    .gametypes = kGametypes,
    .limits = kLimits,
    .placement = Placement::CentreOnScreen,
};

}  // namespace maps
