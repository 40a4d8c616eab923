// frmDialogCoD2: the Call of Duty 2 server settings, tab by tab in the order shown. Every
// setting is set and read under one cvar name.
#include "settings/model/cod2_weapon_rows.h"
#include "settings/model/tables.h"
#include "settings/model/voice_client_rows.h"

namespace settings {

namespace {

using namespace rows;
using namespace cod2;
using dvar::kClient;
using dvar::kVoiceChat;

// The other three page names come from the shared headers, because the rows declared there name
// the same pages.
constexpr const char* kGeneral = "frameGeneral";

// The second field is the page name that rows give as their first argument, so a page renamed here
// must be renamed in its rows too.
constexpr TabRow kTabs[] = {
    {"General", kGeneral},
    {"Weapons", kWeapons},
    {"Voice Chat", kVoiceChat},
    {"Client Settings", kClient},
};

// Each button holds its name, its caption, the command and the message for it. The names are
// repeated as plain strings in kReadBack, so the compiler does not notice when only one side is
// changed.
constexpr std::array kGeneralRows = {
    Switch(
        kGeneral, "lblFriendlyFire", "Friendly Fire:",
        {{{"cmdFriendlyFireON", "On", "scr_friendlyfire 1", "Friendlyfire set to ON"},
          {"cmdFriendlyFireOFF", "Off", "scr_friendlyfire 0", "Friendlyfire set to OFF"},
          {"cmdFriendlyFireREFLECT", "Reflect", "scr_friendlyfire 2",
           "Friendlyfire set to REFLECT"},
          {"cmdFriendlyFireSHARE", "Share", "scr_friendlyfire 3", "Friendlyfire set to SHARED"}}}),
    Switch(kGeneral, "lblKillcam", "Killcam:",
           {{{"cmdKillcamON", "On", "scr_killcam 1", "Killcam set to ON"},
             {"cmdKillcamOFF", "Off", "scr_killcam 0", "Killcam set to OFF"}}}),
    Switch(kGeneral, "lblFreeSpectate", "Free Spectate:",
           {{{"cmdFreelookON", "On", "scr_spectatefree 1", "Free Spectate set to ON"},
             {"cmdFreelookOFF", "Off", "scr_spectatefree 0", "Free Spectate set to OFF"}}}),
    Switch(kGeneral, "lblEnemySpectate", "Enemy Spectate:",
           {{{"cmdEnemySpectateON", "On", "scr_spectateenemy 1", "Enemy Spectate set to ON"},
             {"cmdEnemySpectateOFF", "Off", "scr_spectateenemy 0", "Enemy Spectate set to OFF"}}}),
    Switch(kGeneral, "lblTeamBalance", "Team Balance:",
           {{{"cmdTeamBalanceON", "On", "scr_teambalance 1", "Auto-TeamBalance set to ON"},
             {"cmdTeamBalanceOFF", "Off", "scr_teambalance 0", "Auto-TeamBalance set to OFF"}}}),
    Switch(
        kGeneral, "lblDrawFriend", "Team Icons:",
        {{{"cmdDrawFriendON", "On", "scr_drawfriend 1", "Draw Friend (Team Icons) set to ON"},
          {"cmdDrawFriendOFF", "Off", "scr_drawfriend 0", "Draw Friend (Team Icons) set to OFF"}}}),
    Switch(kGeneral, "lblForceRespawn", "Force Respawn:",
           {{{"cmdForceRespawnON", "On", "scr_forcerespawn 1", "Force Respawn set to ON"},
             {"cmdForceRespawnOFF", "Off", "scr_forcerespawn 0", "Force Respawn set to OFF"}}}),
};

// The class label of the sniper rifles reads otherwise than in the Call of Duty window.
constexpr Caption kOwnCaptions[] = {{"lblSniperRifles", "Sniper Rifles"}};

// The order here is the order of the rows in the window. The weapon rows come before kBatchRows so
// that the batch buttons stand under them. Relabeled gives this window "Sniper Rifles" in place of
// "Sniper rifles" and leaves the shared array as it is for the other windows.
constexpr auto kRows = Join(kGeneralRows, std::array{SubTabs(kWeapons, "SSTab2")}, kWeaponRows,
                            Relabeled(kBatchRows, kOwnCaptions), dvar::kVoiceRows,
                            std::array{dvar::kTimedOutHeading, Line(kClient)}, dvar::kTimedOutRows,
                            std::array{Line(kClient)}, dvar::kClientRows);

using enum ReadBackRule;

// The two rules list their buttons in different orders. FourWay follows the values the buttons
// send, 0 to 3: Off, On, Reflect, Share, so the button for "scr_friendlyfire 2" is at index 2.
// OnOff puts the On button, which sends 1, before the Off button, which sends 0. Copying the order
// of one rule into a row of the other would tie values to the wrong buttons.
constexpr auto kReadBack = Join(
    std::array{
        ReadBackRow{"scr_friendlyfire",
                    FourWay,
                    {"cmdFriendlyFireOFF", "cmdFriendlyFireON", "cmdFriendlyFireREFLECT",
                     "cmdFriendlyFireSHARE"}},
        ReadBackRow{"scr_killcam", OnOff, {"cmdKillcamON", "cmdKillcamOFF"}},
        ReadBackRow{"scr_spectatefree", OnOff, {"cmdFreelookON", "cmdFreelookOFF"}},
        ReadBackRow{"scr_spectateenemy", OnOff, {"cmdEnemySpectateON", "cmdEnemySpectateOFF"}},
        ReadBackRow{"scr_teambalance", OnOff, {"cmdTeamBalanceON", "cmdTeamBalanceOFF"}},
        ReadBackRow{"scr_drawfriend", OnOff, {"cmdDrawFriendON", "cmdDrawFriendOFF"}},
        ReadBackRow{"scr_forcerespawn", OnOff, {"cmdForceRespawnON", "cmdForceRespawnOFF"}},
    },
    dvar::kReadBack);

}  // namespace

// The table is built on the first call and the same object is returned from then on. That matters
// because HeldControls looks rows up by address: a table built anew for each caller could give the
// same row another address. The designated initializers have to stay in the order in which
// WindowTable declares its members, or the code does not compile.
const WindowTable& CoD2WindowTable() {
    static const WindowTable table = {
        .name = "frmDialogCoD2",
        .windowCaption = "Call of Duty 2",
        .title = {"Call of Duty 2"},
        .tabs = kTabs,
        .rows = kRows,
        .readBack = kReadBack,
        .pollerButtons = kPollerButtons,
        .subTabs = kSubTabs,
        .batches = kBatches,
        .fixedWeaponLabels = true,
    };
    return table;
}

}  // namespace settings
