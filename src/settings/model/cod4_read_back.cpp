// frmDialogCoD4's read-back: 42 cvars in the order of the tabs General, Specials, Voice Chat and
// Client Settings; each is the cvar its own controls set. No weapon is read back.
#include "settings/model/tables.h"
#include "settings/model/voice_client_rows.h"

namespace settings {

namespace {

using enum ReadBackRule;

// An OnOff row names the button that sets 1 first and the one that sets 0 second. A FourWay row
// names its buttons by value, 0 to 3, so Off leads here although the window shows On first.
// Spectate Type is neither: Free sets 2, Team/Players Only 1 and Disable 0, so {2, 1} gives the
// values of the first two names. The empty braces before it fill the member between; without them
// the numbers would land in the wrong member. The compiler does not notice a control name that
// differs from the one in the window's rows.
constexpr ReadBackRow kOwnReadBack[] = {
    // General
    {"scr_team_fftype",
     FourWay,
     {"cmdFriendlyFireOFF", "cmdFriendlyFireON", "cmdFriendlyFireREFLECT", "cmdFriendlyFireSHARE"}},
    {"scr_game_allowkillcam", OnOff, {"cmdKillcamON", "cmdKillcamOFF"}},
    {"scr_game_spectatetype",
     ThreeWay,
     {"cmdSpectateTypeFree", "cmdSpectateTypeTEAMPLAYERSONLY", "cmdSpectateTypeDISABLED"},
     {},
     {2, 1}},
    {"scr_teambalance", OnOff, {"cmdTeamBalanceON", "cmdTeamBalanceOFF"}},
    {"scr_drawfriend", OnOff, {"cmdDrawFriendON", "cmdDrawFriendOFF"}},
    {"scr_player_forcerespawn", OnOff, {"cmdForceRespawnON", "cmdForceRespawnOFF"}},
    {"g_compassShowEnemies",
     OnOff,
     {"cmdCompassShowEnemiesENABLE", "cmdCompassShowEnemiesDISABLE"}},
    {"scr_enable_nightvision", OnOff, {"cmdNightvisionENABLED", "cmdNightvisionDISABLED"}},
    {"scr_enable_music", OnOff, {"cmdMusicENABLED", "cmdMusicDISABLED"}},
    {"scr_enable_hiticon", OnOff, {"cmdHitIconENABLED", "cmdHitIconDISABLED"}},
    {"ui_hud_obituaries", OnOff, {"cmdShowObituariesON", "cmdShowObituariesOFF"}},
    {"ui_hud_showobjicons", OnOff, {"cmdShowObjectIconsON", "cmdShowObjectIconsOFF"}},
    {"scr_hardcore", OnOff, {"cmdHardcoreON", "cmdHardcoreOFF"}},
    {"scr_oldschool_mw", OnOff, {"cmdOldschoolON", "cmdOldschoolOFF"}},
    // Specials
    {"scr_team_kickteamkillers", OnOff, {"cmdKickTeamKillersON", "cmdKickTeamKillersOFF"}},
    {"scr_team_teamkillspawndelay",
     OnOff,
     {"cmdTeamKillersSpawnDelayON", "cmdTeamKillersSpawnDelayOFF"}},
    {"scr_team_teamkillpointloss", OnOff, {"cmdTeamKillPointLossON", "cmdTeamKillPointLossOFF"}},
    {"scr_player_suicidespawndelay", OnOff, {"cmdSuicideSpawnDelayON", "cmdSuicideSpawnDelayOFF"}},
    {"scr_game_suicidepointloss", OnOff, {"cmdSuicidePointLossON", "cmdSuicidePointLossOFF"}},
    {"scr_game_deathpointloss", OnOff, {"cmdDeathPointLossON", "cmdDeathPointLossOFF"}},
    {"scr_game_onlyheadshots", OnOff, {"cmdOnlyHeadshotsON", "cmdOnlyHeadshotsOFF"}},
    {"scr_game_forceuav", OnOff, {"cmdForceAUVON", "cmdForceAUVOFF"}},
    {"scr_player_maxhealth", Text, {"txtMaxHealth"}},
    {"scr_player_healthregentime", Text, {"txtHealthRegentTime"}},
    {"scr_player_sprinttime", Text, {"txtSprintTime"}},
    {"scr_game_hardpoints", OnOff, {"cmdHardpointsEnable", "cmdHardpointsDisable"}},
    {"scr_hardpoint_allowartillery",
     OnOff,
     {"cmdHardpointsArtilleryON", "cmdHardpointsArtilleryOFF"}},
    {"scr_hardpoint_allowuav", OnOff, {"cmdHardpointsAUVON", "cmdHardpointsAUVOFF"}},
    {"scr_hardpoint_allowhelicopter",
     OnOff,
     {"cmdHardpointsHelicopterON", "cmdHardpointsHelicopterOFF"}},
};

// The window's own rows come first and the shared ones follow, which gives the tab order.
// std::to_array turns the plain array into a std::array whose size is part of its type, so adding
// a row needs no count changed.
constexpr auto kReadBack = rows::Join(std::to_array(kOwnReadBack), dvar::kReadBack);

}  // namespace

// The span points at kReadBack and copies nothing. That array is a compile-time constant with
// static storage, so the view stays valid for the whole run.
std::span<const ReadBackRow> CoD4ReadBack() {
    return kReadBack;
}

}  // namespace settings
