// frmDialogCoD4: the Call of Duty 4 server settings, tab by tab in the order shown.
#include "settings/model/cod4_weapon_rows.h"
#include "settings/model/tables.h"
#include "settings/model/voice_client_rows.h"

namespace settings {

namespace {

using namespace rows;
using dvar::kClient;
using dvar::kVoiceChat;

// Ties a tab to its rows: kTabs names this frame, and every General row below passes the same
// constant as its first argument. A row given another frame would belong to another tab, wherever
// it stands in the list.
constexpr const char* kGeneral = "frameGeneral";
// The three text box rows and the Hardpoints group are on this frame. Moving a row to another tab
// means changing its frame argument, and also its place in kOwnRows and kOwnReadBack if both are
// to stay in tab order.
constexpr const char* kSpecials = "frameSpecials";

// The order of the tabs, which kRows and the read-back follow. The frames of the last three come
// from the headers that also hold their rows, so a tab and its rows use the same constant. The
// nullptr fills the third member so that the tab's control name lands in the fourth; the Call of
// Duty window gives neither and leaves both at their defaults.
constexpr TabRow kTabs[] = {
    {"General", kGeneral, nullptr, "tabGeneral"},
    {"Specials", kSpecials, nullptr, "tabSpecials"},
    {"Weapons", cod4::kWeapons, nullptr, "tabWeapons"},
    {"Voice Chat", kVoiceChat, nullptr, "tabVoiceChat"},
    {"Client Settings", kClient, nullptr, "tabClientSettings"},
};

// Type and length are deduced, so every helper must return the same row type, whether the row has
// two, three or four buttons or a text box. A button holds its name, caption, whole command and
// message. Buttons stand in display order, not by value: Spectate Type runs 2, 0, 1. A Value row's
// command ends in a blank because the number goes behind it: 100 gives "scr_player_maxhealth 100".
// Button and text box names must match kOwnReadBack letter for letter, as cmdForceAUVON does,
// although its cvar is scr_game_forceuav.
constexpr std::array kOwnRows = {
    // General
    Switch(
        kGeneral, "lblFriendlyFire", "Friendly Fire:",
        {{{"cmdFriendlyFireON", "On", "scr_team_fftype 1", "Friendlyfire set to ON"},
          {"cmdFriendlyFireOFF", "Off", "scr_team_fftype 0", "Friendlyfire set to OFF"},
          {"cmdFriendlyFireREFLECT", "Reflect", "scr_team_fftype 2", "Friendlyfire set to REFLECT"},
          {"cmdFriendlyFireSHARE", "Share", "scr_team_fftype 3", "Friendlyfire set to SHARED"}}}),
    Switch(kGeneral, "lblKillcam", "Killcam:",
           {{{"cmdKillcamON", "On", "scr_game_allowkillcam 1", "Killcam set to ON"},
             {"cmdKillcamOFF", "Off", "scr_game_allowkillcam 0", "Killcam set to OFF"}}}),
    Switch(
        kGeneral, "lblSpectateType", "Spectate Type:",
        {{{"cmdSpectateTypeFree", "Free", "scr_game_spectatetype 2", "Spectate Type set to FREE"},
          {"cmdSpectateTypeDISABLED", "Disable", "scr_game_spectatetype 0",
           "Spectate Type set to DISABLED"},
          {"cmdSpectateTypeTEAMPLAYERSONLY", "Team/Players Only", "scr_game_spectatetype 1",
           "Spectate Type set to TEAM/PLAYERS ONLY"}}}),
    Switch(kGeneral, "lblTeamBalance", "Team Balance:",
           {{{"cmdTeamBalanceON", "On", "scr_teambalance 1", "Auto-TeamBalance set to ON"},
             {"cmdTeamBalanceOFF", "Off", "scr_teambalance 0", "Auto-TeamBalance set to OFF"}}}),
    Switch(
        kGeneral, "lblDrawFriend", "Team Icons:",
        {{{"cmdDrawFriendON", "On", "scr_drawfriend 1", "Draw Friend (Team Icons) set to ON"},
          {"cmdDrawFriendOFF", "Off", "scr_drawfriend 0", "Draw Friend (Team Icons) set to OFF"}}}),
    Switch(
        kGeneral, "lblForceRespawn", "Force Respawn:",
        {{{"cmdForceRespawnON", "On", "scr_player_forcerespawn 1", "Force Respawn set to ON"},
          {"cmdForceRespawnOFF", "Off", "scr_player_forcerespawn 0", "Force Respawn set to OFF"}}}),
    Switch(kGeneral, "lblCompassShowEnemies", "Show Enemies on Compass:",
           {{{"cmdCompassShowEnemiesENABLE", "Enable", "g_compassShowEnemies 1",
              "Show Enemies on Compass ENABLED"},
             {"cmdCompassShowEnemiesDISABLE", "Disable", "g_compassShowEnemies 0",
              "Show Enemies on Compass DISABLED"}}}),
    Switch(kGeneral, "lblEnableNightVision", "Nightvision:",
           {{{"cmdNightvisionENABLED", "Enable", "scr_enable_nightvision 1", "Nightvision ENABLED"},
             {"cmdNightvisionDISABLED", "Disable", "scr_enable_nightvision 0",
              "Nightvision DISABLED"}}}),
    Switch(kGeneral, "lblEnableMusic", "Music:",
           {{{"cmdMusicENABLED", "Enable", "scr_enable_music 1", "Music ENABLED"},
             {"cmdMusicDISABLED", "Disable", "scr_enable_music 0", "Music DISABLED"}}}),
    Switch(kGeneral, "lblEnableHiticon", "Hit Icon:",
           {{{"cmdHitIconENABLED", "Enable", "scr_enable_hiticon 1", "Hit Icon ENABLED"},
             {"cmdHitIconDISABLED", "Disable", "scr_enable_hiticon 0", "Hit Icon DISABLED"}}}),
    Switch(
        kGeneral, "lblShowObituaries", "Show Obituaries:",
        {{{"cmdShowObituariesON", "On", "ui_hud_obituaries 1", "Show Obituaries set to ON"},
          {"cmdShowObituariesOFF", "Off", "ui_hud_obituaries 0", "Show Obituaries set to OFF"}}}),
    Switch(kGeneral, "lblShowObjectIcons", "Show Object Icons:",
           {{{"cmdShowObjectIconsON", "On", "ui_hud_showobjicons 1", "Show Object Icons set to ON"},
             {"cmdShowObjectIconsOFF", "Off", "ui_hud_showobjicons 0",
              "Show Object Icons set to OFF"}}}),
    Switch(kGeneral, "lblHardcore", "Hardcore:",
           {{{"cmdHardcoreON", "On", "scr_hardcore 1", "Hardcore set to ON"},
             {"cmdHardcoreOFF", "Off", "scr_hardcore 0", "Hardcore set to OFF"}}}),
    Switch(kGeneral, "lblOldschool", "Oldschool:",
           {{{"cmdOldschoolON", "On", "scr_oldschool_mw 1", "Oldschool set to ON"},
             {"cmdOldschoolOFF", "Off", "scr_oldschool_mw 0", "Oldschool set to OFF"}}}),

    // Specials
    Switch(kSpecials, "lblKickTeamKillers", "Kick Teamkillers:",
           {{{"cmdKickTeamKillersON", "On", "scr_team_kickteamkillers 1",
              "Kick Teamkillers set to ON"},
             {"cmdKickTeamKillersOFF", "Off", "scr_team_kickteamkillers 0",
              "Kick Teamkillers set to OFF"}}}),
    Switch(kSpecials, "lblTeamKillersSpawnDelay", "Teamkillers Spawn Delay:",
           {{{"cmdTeamKillersSpawnDelayON", "On", "scr_team_teamkillspawndelay 1",
              "Teamkillers Spawn Delay set to ON"},
             {"cmdTeamKillersSpawnDelayOFF", "Off", "scr_team_teamkillspawndelay 0",
              "Teamkillers Spawn Delay set to OFF"}}}),
    Switch(kSpecials, "lblTeamKillPointLoss", "Teamkill Point Loss:",
           {{{"cmdTeamKillPointLossON", "On", "scr_team_teamkillpointloss 1",
              "Teamkill Point Loss ON"},
             {"cmdTeamKillPointLossOFF", "Off", "scr_team_teamkillpointloss 0",
              "Teamkill Point Loss OFF"}}}),
    Switch(kSpecials, "lblSuicideSpawmDelay", "Suicide Spawn Delay:",
           {{{"cmdSuicideSpawnDelayON", "On", "scr_player_suicidespawndelay 1",
              "Suicide Spawn Delay set to ON"},
             {"cmdSuicideSpawnDelayOFF", "Off", "scr_player_suicidespawndelay 0",
              "Suicide Spawn Delay set to OFF"}}}),
    Switch(kSpecials, "lblSuicidePointLoss", "Suicide Point Loss:",
           {{{"cmdSuicidePointLossON", "On", "scr_game_suicidepointloss 1",
              "Suicide Point Loss set to ON"},
             {"cmdSuicidePointLossOFF", "Off", "scr_game_suicidepointloss 0",
              "Suicide Point Loss set to OFF"}}}),
    Switch(
        kSpecials, "lblDeathPointLoss", "Death Point Loss:",
        {{{"cmdDeathPointLossON", "On", "scr_game_deathpointloss 1", "Death Point Loss set to ON"},
          {"cmdDeathPointLossOFF", "Off", "scr_game_deathpointloss 0",
           "Death Point Loss set to OFF"}}}),
    Switch(kSpecials, "lblOnlyHeadshots", "Only Headshots:",
           {{{"cmdOnlyHeadshotsON", "On", "scr_game_onlyheadshots 1", "Only Headshots set to ON"},
             {"cmdOnlyHeadshotsOFF", "Off", "scr_game_onlyheadshots 0",
              "Only Headshots set to OFF"}}}),
    Switch(kSpecials, "lblForceAUV", "Force AUV:",
           {{{"cmdForceAUVON", "On", "scr_game_forceuav 1", "Force AUV set to ON"},
             {"cmdForceAUVOFF", "Off", "scr_game_forceuav 0", "Force AUV set to OFF"}}}),
    Value(kSpecials, "lblMaxHealth", "Max. Health:", "txtMaxHealth", "100",
          SetButton("cmdMaxHealth"), "scr_player_maxhealth "),
    // Two blanks before the value, as the game's own configs write it.
    Value(kSpecials, "lblHealthRegentTime", "Health Regent Time:", "txtHealthRegentTime", "5",
          SetButton("cmdHealthRegentTime"), "scr_player_healthregentime  "),
    Value(kSpecials, "lblSprintTime", "Sprint Time:", "txtSprintTime", "4",
          SetButton("cmdSprintTime"), "scr_player_sprinttime  "),
    // A heading with its pair at the left under it, then the three indented rows it governs.
    AtLeft(Headed(Switch(
        kSpecials, "lblHardpoints", "Hardpoints",
        {{{"cmdHardpointsEnable", "Enable", "scr_game_hardpoints 1", "Hardpoints ENABLED"},
          {"cmdHardpointsDisable", "Disable", "scr_game_hardpoints 0", "Hardpoints DISABLED"}}}))),
    Indented(Switch(kSpecials, "lblHardpointsArtillery", "Allow Artillery:",
                    {{{"cmdHardpointsArtilleryON", "On", "scr_hardpoint_allowartillery 1",
                       "Hardpoints Allow Artillery set to ON"},
                      {"cmdHardpointsArtilleryOFF", "Off", "scr_hardpoint_allowartillery 0",
                       "Hardpoints Allow Artillery set to OFF"}}})),
    Indented(Switch(kSpecials, "lblHardpointsAUV", "Allow AUV:",
                    {{{"cmdHardpointsAUVON", "On", "scr_hardpoint_allowuav 1",
                       "Hardpoints Allow AUV set to ON"},
                      {"cmdHardpointsAUVOFF", "Off", "scr_hardpoint_allowuav 0",
                       "Hardpoints Allow AUV set to OFF"}}})),
    Indented(Switch(kSpecials, "lblHardpointsHelicopter", "Allow Helicopter:",
                    {{{"cmdHardpointsHelicopterON", "On", "scr_hardpoint_allowhelicopter 1",
                       "Hardpoints Allow Helicopter set to ON"},
                      {"cmdHardpointsHelicopterOFF", "Off", "scr_hardpoint_allowhelicopter 0",
                       "Hardpoints Allow Helicopter set to OFF"}}})),
};

// Join takes arrays, so the single heading is wrapped in an array of one. Indented is applied to a
// whole array here and to single rows in kOwnRows. The heading has to stand directly before the
// timed-out rows, or they would be indented under something else. The parts follow the tab order
// of kTabs, and the weapon part brings its own sub-tab row at its head. The result is a
// compile-time constant with static storage, so it outlives whatever refers to it.
constexpr auto kRows =
    Join(kOwnRows, cod4::kWeaponRows, dvar::kVoiceRows, std::array{dvar::kTimedOutHeading},
         Indented(dvar::kTimedOutRows), dvar::kClientRows);

// An array although it has one entry, because the table takes a list here. The button is known by
// its text alone, and none of the rows written out in this file declares it, so the compiler would
// not notice if the two names came to differ.
constexpr const char* kPollerButtons[] = {"cmdGetServerInfo"};

}  // namespace

// The way in for other files, since the arrays above are in an unnamed namespace and can't be
// named from outside. Each call returns the same const object, so a caller may keep the reference
// or the address for the rest of the run but can't change the table through it.
const WindowTable& CoD4WindowTable() {
    // A local static is built on the first call, and once only even if several threads arrive
    // together. It can't be constexpr, because CoD4ReadBack is an ordinary function called at that
    // moment; the rows it refers to are constants and are ready however early that is. The
    // designated initialisers must keep the order in which WindowTable declares its members. A
    // member left out takes its default: .batches is missing because this window's weapons have no
    // batch.
    static const WindowTable table = {
        .name = "frmDialogCoD4",
        .windowCaption = "Call of Duty 4",
        .title = {"Call of Duty 4 - ", "General", "Settings", "Settings"},
        .tabs = kTabs,
        .rows = kRows,
        .readBack = CoD4ReadBack(),
        .pollerButtons = kPollerButtons,
        .subTabs = cod4::kSubTabs,
        .fixedWeaponLabels = true,
    };
    // The static outlives the call, so the reference stays good afterwards; with a plain local it
    // would dangle.
    return table;
}

}  // namespace settings
