/*
 * Holds as constant data what a window joins into its table: switches and the cvars that read them
 * back, weapon rows, sub-tab pages and batches that set many weapons in turn. A weapon is known
 * throughout by its cvar text, which its row gives and the batch lists repeat. kBatches ties a
 * start button and a timer to one such list and a string of digits. A new nation weapon therefore
 * needs a row, a place in its nation's list and one in its class list. For the presets it also
 * needs a place in kPresetCvars and a digit at that place in the four long strings.
 */
#pragma once
// What the Call of Duty and the United Offensive windows share: the seven switches of the
// General page and their read-back, the weapons of the six sub-tabs both show, and the steps of
// the twenty weapon batches. Both set some cvars under other names than they read them.

#include "settings/model/batch_rows.h"

#include <array>

namespace settings::cod {

using namespace rows;
using namespace batch;

// Used by the tab list in cod_table.cpp and as the first argument of every switch below, which is
// what puts the switches on the General tab.
inline constexpr const char* kGeneral = "frameGeneral";
// The page of the two weapons whose rows pass nullptr for the label, so the button captions have
// to name the weapon themselves, as "FG42 On" does. No cvar list below holds either of them.
inline constexpr const char* kHeavy = "pageHeavy";

// The button names are the only tie between these rows and kReadBack, as the command and the cvar
// read may differ. Reflect, for example, carries "setfriendlyfire 2", while the state is read from
// scr_friendlyfire, where 2 belongs to the third name of the FourWay row, counting from 0. The
// buttons here run On, Off, Reflect, Share, which is 1, 0, 2, 3, so a position in one list says
// nothing about the other.
inline constexpr std::array kSwitches = {
    Switch(
        kGeneral, "lblFFExplain", "Friendly Fire:",
        {{{"cmdFriendlyFireON", "On", "setfriendlyfire 1", "Friendlyfire set to ON"},
          {"cmdFriendlyFireOFF", "Off", "setfriendlyfire 0", "Friendlyfire set to OFF"},
          {"cmdFriendlyFireREFLECT", "Reflect", "setfriendlyfire 2", "Friendlyfire set to REFLECT"},
          {"cmdFriendlyFireSHARE", "Share", "setfriendlyfire 3", "Friendlyfire set to SHARED"}}}),
    Switch(kGeneral, "lblKillcamExplain", "Killcam:",
           {{{"cmdKillcamON", "On", "setkillcam 1", "Killcam set to ON"},
             {"cmdKillcamOFF", "Off", "setkillcam 0", "Killcam set to OFF"}}}),
    Switch(kGeneral, "lblFLExplain", "Free Look:",
           {{{"cmdFreelookON", "On", "scr_freelook 1", "Free Look set to ON"},
             {"cmdFreelookOFF", "Off", "scr_freelook 0", "Free Look set to OFF"}}}),
    Switch(kGeneral, "lblEnemySpecExplain", "Enemy Spectate:",
           {{{"cmdEnemySpectateON", "On", "scr_spectateenemy 1", "Enemy Spectate set to ON"},
             {"cmdEnemySpectateOFF", "Off", "scr_spectateenemy 0", "Enemy Spectate set to OFF"}}}),
    Switch(kGeneral, "lblTBExplain", "Team Balance:",
           {{{"cmdTeamBalanceON", "On", "scr_teambalance 1", "Auto-TeamBalance set to ON"},
             {"cmdTeamBalanceOFF", "Off", "scr_teambalance 0", "Auto-TeamBalance set to OFF"}}}),
    Switch(
        kGeneral, "lblDrawFriendExplain", "Team icons:",
        {{{"cmdDrawFriendON", "On", "setdrawfriend 1", "Draw Friend (Team Icons) set to ON"},
          {"cmdDrawFriendOFF", "Off", "setdrawfriend 0", "Draw Friend (Team Icons) set to OFF"}}}),
    Switch(kGeneral, "lblFRespawnExplain", "Force respawn:",
           {{{"cmdForceRespawnON", "On", "scr_forcerespawn 1", "Force Respawn set to ON"},
             {"cmdForceRespawnOFF", "Off", "scr_forcerespawn 0", "Force Respawn set to OFF"}}}),
};

// Four of the switches are read under another name than the one they are set with.
inline constexpr std::array kReadBack = {
    ReadBackRow{"scr_friendlyfire",
                ReadBackRule::FourWay,
                {"cmdFriendlyFireOFF", "cmdFriendlyFireON", "cmdFriendlyFireREFLECT",
                 "cmdFriendlyFireSHARE"}},
    ReadBackRow{"scr_killcam", ReadBackRule::OnOff, {"cmdKillcamON", "cmdKillcamOFF"}},
    ReadBackRow{"scr_spectatefree", ReadBackRule::OnOff, {"cmdFreelookON", "cmdFreelookOFF"}},
    ReadBackRow{
        "scr_spectateenemy", ReadBackRule::OnOff, {"cmdEnemySpectateON", "cmdEnemySpectateOFF"}},
    ReadBackRow{"scr_teambalance", ReadBackRule::OnOff, {"cmdTeamBalanceON", "cmdTeamBalanceOFF"}},
    ReadBackRow{"scr_drawfriend", ReadBackRule::OnOff, {"cmdDrawFriendON", "cmdDrawFriendOFF"}},
    ReadBackRow{
        "scr_forcerespawn", ReadBackRule::OnOff, {"cmdForceRespawnON", "cmdForceRespawnOFF"}},
};

// The weapons of the four nations and the two heavy ones, which no batch sets.
inline constexpr std::array kWeaponRows = {
    Weapon(kAmerican, "lblCarbine", "M1Carbine", "cmdCarbine1", "cmdCarbine0",
           "scr_allow_m1carbine"),
    Weapon(kAmerican, "lblGarant", "M1Garant", "cmdGarant1", "cmdGarant0", "scr_allow_m1garand"),
    Weapon(kAmerican, "lblSpringfield", "Springfield", "cmdSpringfield1", "cmdSpringfield0",
           "scr_allow_springfield"),
    Weapon(kAmerican, "lblThompson", "Thompson", "cmdThompson1", "cmdThompson0",
           "scr_allow_thompson"),
    Weapon(kAmerican, "lblBAR", "BAR", "cmdBar1", "cmdBar0", "scr_allow_bar"),

    Weapon(kGerman, "lblKar98k", "Kar98k", "cmdKar98K1", "cmdKar98K0", "scr_allow_kar98k"),
    Weapon(kGerman, "lblKar98kSniper", "Kar98k Sniper", "cmdSKar98K1", "cmdSKar98K0",
           "scr_allow_kar98ksniper"),
    Weapon(kGerman, "lblMP40", "MP40", "cmdMP401", "cmdMP400", "scr_allow_mp40"),
    Weapon(kGerman, "lblMP44", "MP44", "cmdMP441", "cmdMP440", "scr_allow_mp44"),

    Weapon(kBritish, "lblEnfield", "Enfield", "cmdEnfield1", "cmdEnfield0", "scr_allow_enfield"),
    Weapon(kBritish, "lblEnfieldSniper", "Enfield Sniper", "cmdEnfieldSniper1", "cmdEnfieldSniper0",
           "scr_allow_enfieldsniper"),
    Weapon(kBritish, "lblSten", "Sten", "cmdSten1", "cmdSten0", "scr_allow_sten"),
    Weapon(kBritish, "lblBren", "Bren", "cmdBren1", "cmdBren0", "scr_allow_bren"),

    Weapon(kRussian, "lblMosin", "Mosin Nagant", "cmdNagant1", "cmdNagant0", "scr_allow_nagant"),
    Weapon(kRussian, "lblMosinSniper", "Mosin Nagant Sniper", "cmdSNagant1", "cmdSNagant0",
           "scr_allow_nagantsniper"),
    Weapon(kRussian, "lblPPSh", "PPSh", "cmdPpsh1", "cmdPpsh0", "scr_allow_ppsh"),

    Weapon(kHeavy, nullptr, nullptr, {"cmdFG421", "FG42 On"}, {"cmdFG420", "FG42 Off"},
           "scr_allow_fg42"),
    Weapon(kHeavy, nullptr, nullptr, {"cmdPantzer1", "Panzerfaust On"},
           {"cmdPantzer0", "Panzerfaust Off"}, "scr_allow_panzerfaust"),
};

// The sub-tabs both windows show, in order; United Offensive adds its own after them.
inline constexpr SubPage kSubPages[] = {
    {"American ", kAmerican}, {"German ", kGerman}, {"British ", kBritish},
    {"Russian ", kRussian},   {"Other ", kOther},   {"Heavy ", kHeavy},
};

// Every preset sets these fifteen in this order; "Enfield Sniper" and the heavy weapons are in
// none of them.
inline constexpr const char* kPresetCvars[] = {
    "scr_allow_springfield", "scr_allow_kar98ksniper", "scr_allow_kar98k",   "scr_allow_mp40",
    "scr_allow_mp44",        "scr_allow_nagantsniper", "scr_allow_ppsh",     "scr_allow_nagant",
    "scr_allow_bren",        "scr_allow_enfield",      "scr_allow_sten",     "scr_allow_bar",
    "scr_allow_m1carbine",   "scr_allow_m1garand",     "scr_allow_thompson",
};
// The American page's five weapons in page order. The four nation lists and the three class lists
// divide the same sixteen weapons in two ways: each weapon is in exactly one nation list and
// exactly one class list.
inline constexpr const char* kUSCvars[] = {"scr_allow_m1carbine", "scr_allow_m1garand",
                                           "scr_allow_springfield", "scr_allow_thompson",
                                           "scr_allow_bar"};
// Four steps, in page order. The Kar98k and its sniper version are separate cvars, and the class
// lists put them in different classes.
inline constexpr const char* kGerCvars[] = {"scr_allow_kar98k", "scr_allow_kar98ksniper",
                                            "scr_allow_mp40", "scr_allow_mp44"};
// Besides kSniperCvars, the only list with scr_allow_enfieldsniper. The presets have no step for
// it, so even after cmdNoWeapons it keeps the value it had; the British or the sniper batch is
// needed to change it.
inline constexpr const char* kBritCvars[] = {"scr_allow_enfield", "scr_allow_enfieldsniper",
                                             "scr_allow_sten", "scr_allow_bren"};
// The shortest list, with three steps. Its batches use the same one-digit strings as the list of
// fifteen, so those strings don't depend on a list's length.
inline constexpr const char* kRusCvars[] = {"scr_allow_nagant", "scr_allow_nagantsniper",
                                            "scr_allow_ppsh"};
// One sniper rifle from each nation. cmdSniperOnly sets just three of these to 1, because the
// Enfield Sniper is not among the preset steps.
inline constexpr const char* kSniperCvars[] = {"scr_allow_springfield", "scr_allow_kar98ksniper",
                                               "scr_allow_enfieldsniper", "scr_allow_nagantsniper"};
// The five weapons that cmdRifleOnly sets to 1, at places 3, 8, 10, 13 and 14 of kPresetCvars. The
// difference is in the rest: the preset also sets the other ten to 0, while a batch over this list
// has no step for them.
inline constexpr const char* kRifleCvars[] = {"scr_allow_m1carbine", "scr_allow_m1garand",
                                              "scr_allow_kar98k", "scr_allow_enfield",
                                              "scr_allow_nagant"};
// Matches the seven ones in the string of cmdAssaultOnly, at places 4, 5, 7, 9, 11, 12 and 15 of
// kPresetCvars. A change of class here calls for the same change there.
inline constexpr const char* kAssaultCvars[] = {
    "scr_allow_thompson", "scr_allow_bar",  "scr_allow_mp40", "scr_allow_mp44",
    "scr_allow_sten",     "scr_allow_bren", "scr_allow_ppsh"};

// One value for all twenty batches, so changing it affects the presets, the nations and the
// classes alike.
inline constexpr int kInterval = 1000;

// A long string is matched to kPresetCvars place by place. cmdSniperOnly has its ones at places 1,
// 2 and 6, which are springfield, kar98ksniper and nagantsniper, and zeros at the other twelve.
// The assault, rifle and sniper strings have 7, 5 and 3 ones, none at the same place, and so cover
// all fifteen; cmdRifleSniper combines the last two into eight. Reordering kPresetCvars means
// reordering the four strings with it. The on and off batches of a list share their pb control but
// have separate timers.
inline constexpr WeaponBatchRow kBatches[] = {
    // The presets: each preset's digit for every step of kPresetCvars.
    {"cmdAssaultOnly", "tmrAssault", kInterval, "pbWeaponType", kPresetCvars, "000110101011001"},
    {"cmdRifleOnly", "tmrRifle", kInterval, "pbWeaponType", kPresetCvars, "001000010100110"},
    {"cmdSniperOnly", "tmrSniper", kInterval, "pbWeaponType", kPresetCvars, "110001000000000"},
    {"cmdRifleSniper", "tmrRifleSniper", kInterval, "pbWeaponType", kPresetCvars,
     "111001010100110"},
    {"cmdAllWeapons", "tmrAllWeapons", kInterval, "pbWeaponType", kPresetCvars, "1"},
    {"cmdNoWeapons", "tmrNoWeapons", kInterval, "pbWeaponType", kPresetCvars, "0"},
    // The nations and the classes.
    {"cmdUSEnableAll", "tmrUSEnableAll", kInterval, "pbUS", kUSCvars, "1"},
    {"cmdUSDisableAll", "tmrUSDisableAll", kInterval, "pbUS", kUSCvars, "0"},
    {"cmdGerEnableAll", "tmrGerEnableAll", kInterval, "pbGer", kGerCvars, "1"},
    {"cmdGerDisableAll", "tmrGerDisableAll", kInterval, "pbGer", kGerCvars, "0"},
    {"cmdBritEnableAll", "tmrBritEnableAll", kInterval, "pbBrit", kBritCvars, "1"},
    {"cmdBritDisableAll", "tmrBritDisableAll", kInterval, "pbBrit", kBritCvars, "0"},
    {"cmdRusEnableAll", "tmrRusEnableAll", kInterval, "pbRus", kRusCvars, "1"},
    {"cmdRusDisableAll", "tmrRusDisableAll", kInterval, "pbRus", kRusCvars, "0"},
    {"cmdSnipersOn", "tmrSniperRiflesOn", kInterval, "pbSniperRifles", kSniperCvars, "1"},
    {"cmdSnipersOff", "tmrSniperRiflesOff", kInterval, "pbSniperRifles", kSniperCvars, "0"},
    {"cmdRiflesOn", "tmrRiflesOn", kInterval, "pbRifles", kRifleCvars, "1"},
    {"cmdRiflesOff", "tmrRiflesOff", kInterval, "pbRifles", kRifleCvars, "0"},
    {"cmdAssaultsOn", "tmrAssaultsOn", kInterval, "pbAssaults", kAssaultCvars, "1"},
    {"cmdAssaultsOff", "tmrAssaultsOff", kInterval, "pbAssaults", kAssaultCvars, "0"},
};

}  // namespace settings::cod
