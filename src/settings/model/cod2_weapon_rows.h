/*
 * Describes the weapon part of the window as constant data: the rows that make the controls, the
 * sub-tabs they stand on, and the batches that set many weapons in one go. Rows and batches meet
 * through plain strings. A batch names its button and its bar, which kBatchRows creates, and a
 * list of cvars, which are the ones the weapon rows set. A new weapon therefore needs its row
 * here, its place in the nation and class lists, and a step in kPresetCvars with a digit in each
 * of the long preset strings.
 */
#pragma once
// The Call of Duty 2 window's weapons: 23 weapons on six sub-tabs, and the steps of its twenty
// batches. The presets also set the British sniper rifle and the shotgun, and no batch sets a
// grenade.

#include "settings/model/batch_rows.h"

#include <array>

namespace settings::cod2 {

using namespace rows;
using namespace batch;

// The one page name added to those of batch_rows.h, for weapons that belong to no single nation.
inline constexpr const char* kAllSides = "pageAllSides";

// Each row gives the page, the label's name and caption, two buttons and the cvar. The button
// names end in 1 and 0 even after a number: cmdMP401 is cmdMP40 with 1, and cmdMP400 is cmdMP40
// with 0. "Other " has no row here, as its controls come from kBatchRows.
inline constexpr std::array kWeaponRows = {
    Weapon(kAmerican, "lblCarbine", "M1Carbine", "cmdCarbine1", "cmdCarbine0",
           "scr_allow_m1carbine"),
    Weapon(kAmerican, "lblGarant", "M1Garant", "cmdGarant1", "cmdGarant0", "scr_allow_m1garand"),
    Weapon(kAmerican, "lblSpringfield", "Springfield", "cmdSpringfield1", "cmdSpringfield0",
           "scr_allow_springfield"),
    Weapon(kAmerican, "lblGreaseGun", "Grease Gun", "cmdGrease1", "cmdGrease0",
           "scr_allow_greasegun"),
    Weapon(kAmerican, "lblThompson", "Thompson", "cmdThompson1", "cmdThompson0",
           "scr_allow_thompson"),
    Weapon(kAmerican, "lblBAR", "BAR", "cmdBar1", "cmdBar0", "scr_allow_bar"),

    Weapon(kGerman, "lblKar98k", "Kar98k", "cmdKar98K1", "cmdKar98K0", "scr_allow_kar98k"),
    Weapon(kGerman, "lblGewehr", "Gewehr43", "cmdG431", "cmdG430", "scr_allow_g43"),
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
    Weapon(kRussian, "lblTokarev", "Tokarev SVT-40", "cmdSVT401", "cmdSVT400", "scr_allow_svt40"),
    Weapon(kRussian, "lblMosinSniper", "Mosin Nagant Sniper", "cmdSNagant1", "cmdSNagant0",
           "scr_allow_nagantsniper"),
    Weapon(kRussian, "lblPPS42", "PPS42", "cmdPPS421", "cmdPPS420", "scr_allow_pps42"),
    Weapon(kRussian, "lblPPSh", "PPSh", "cmdPpsh1", "cmdPpsh0", "scr_allow_ppsh"),

    Weapon(kAllSides, "lblShotgun", "M1897 Trench Gun", "cmdShotgun1", "cmdShotgun0",
           "scr_allow_shotgun"),
    Weapon(kAllSides, "lblFragNade", "Frag Grenade", "cmdFragNade1", "cmdFragNade0",
           "scr_allow_fraggrenades"),
    Weapon(kAllSides, "lblSmokeNade", "Smoke Grenade", "cmdSmokeNade1", "cmdSmokeNade0",
           "scr_allow_smokegrenades"),
};

// The order counts: kSubTabs names the page in front by its index from zero, and 4 is "Other ". A
// page inserted before it would need that number raised.
inline constexpr SubPage kSubPages[] = {
    {"American ", kAmerican}, {"German ", kGerman}, {"British ", kBritish},
    {"Russian ", kRussian},   {"Other ", kOther},   {"All Sides ", kAllSides},
};

// "Other " is in front at opening.
inline constexpr auto kSubTabs = SubTabPages("SSTab2", kSubPages, 4);

// The first fifteen are the Call of Duty presets' steps.
inline constexpr const char* kPresetCvars[] = {
    "scr_allow_springfield", "scr_allow_kar98ksniper",  "scr_allow_kar98k",
    "scr_allow_mp40",        "scr_allow_mp44",          "scr_allow_nagantsniper",
    "scr_allow_ppsh",        "scr_allow_nagant",        "scr_allow_bren",
    "scr_allow_enfield",     "scr_allow_sten",          "scr_allow_bar",
    "scr_allow_m1carbine",   "scr_allow_m1garand",      "scr_allow_thompson",
    "scr_allow_greasegun",   "scr_allow_g43",           "scr_allow_svt40",
    "scr_allow_pps42",       "scr_allow_enfieldsniper", "scr_allow_shotgun",
};
// The three class lists split the twenty weapons of the four nations, 4 snipers, 7 rifles and 9
// assault weapons, with none in two lists. The shotgun is in none of them, so the class buttons
// leave it alone.
inline constexpr const char* kSniperCvars[] = {"scr_allow_springfield", "scr_allow_kar98ksniper",
                                               "scr_allow_enfieldsniper", "scr_allow_nagantsniper"};
inline constexpr const char* kRifleCvars[] = {
    "scr_allow_m1carbine", "scr_allow_m1garand", "scr_allow_kar98k", "scr_allow_g43",
    "scr_allow_enfield",   "scr_allow_nagant",   "scr_allow_svt40"};
// The "Assault only" preset turns on these nine and also the shotgun, so it does more than the
// class's On button even for the weapons it enables.
inline constexpr const char* kAssaultCvars[] = {
    "scr_allow_greasegun", "scr_allow_thompson", "scr_allow_bar",
    "scr_allow_mp40",      "scr_allow_mp44",     "scr_allow_sten",
    "scr_allow_bren",      "scr_allow_pps42",    "scr_allow_ppsh"};
// The nation lists hold the weapons of their page in the order of its rows, so a batch goes down
// the page from top to bottom.
inline constexpr const char* kUSCvars[] = {"scr_allow_m1carbine",   "scr_allow_m1garand",
                                           "scr_allow_springfield", "scr_allow_greasegun",
                                           "scr_allow_thompson",    "scr_allow_bar"};
inline constexpr const char* kGerCvars[] = {"scr_allow_kar98k", "scr_allow_g43",
                                            "scr_allow_kar98ksniper", "scr_allow_mp40",
                                            "scr_allow_mp44"};
inline constexpr const char* kBritCvars[] = {"scr_allow_enfield", "scr_allow_enfieldsniper",
                                             "scr_allow_sten", "scr_allow_bren"};
inline constexpr const char* kRusCvars[] = {"scr_allow_nagant", "scr_allow_svt40",
                                            "scr_allow_nagantsniper", "scr_allow_pps42",
                                            "scr_allow_ppsh"};

// The presets step faster than the other batches.
inline constexpr int kPresetInterval = 800;
// Used by the fourteen class and nation batches.
inline constexpr int kInterval = 1000;

// The mixed presets have 21 digits, read against kPresetCvars by position, so inserting a cvar
// there shifts the meaning of each digit after it. In "Sniper only" the ones are at indexes 0, 1,
// 5 and 19: Springfield, Kar98k Sniper, Nagant Sniper and Enfield Sniper. "Rifle and Sniper" has a
// one wherever "Rifle only" or "Sniper only" has one, and "Assault only" is its exact opposite,
// which is a quick check after an edit. The last digit is the shotgun's.
inline constexpr WeaponBatchRow kBatches[] = {
    // Each preset's digit for every step of kPresetCvars.
    {"cmdAllWeapons", "tmrAllWeapons", kPresetInterval, "pbWeaponType", kPresetCvars, "1"},
    {"cmdNoWeapons", "tmrNoWeapons", kPresetInterval, "pbWeaponType", kPresetCvars, "0"},
    {"cmdSniperOnly", "tmrSniperOnly", kPresetInterval, "pbWeaponType", kPresetCvars,
     "110001000000000000010"},
    {"cmdRifleOnly", "tmrRifleOnly", kPresetInterval, "pbWeaponType", kPresetCvars,
     "001000010100110011000"},
    {"cmdRifleSniper", "tmrRifleSniper", kPresetInterval, "pbWeaponType", kPresetCvars,
     "111001010100110011010"},
    {"cmdAssaultOnly", "tmrAssaultOnly", kPresetInterval, "pbWeaponType", kPresetCvars,
     "000110101011001100101"},
    {"cmdSnipersOn", "tmrSniperRiflesOn", kInterval, "pbSniperRifles", kSniperCvars, "1"},
    {"cmdSnipersOff", "tmrSniperRiflesOff", kInterval, "pbSniperRifles", kSniperCvars, "0"},
    {"cmdRiflesOn", "tmrRiflesOn", kInterval, "pbRifles", kRifleCvars, "1"},
    {"cmdRiflesOff", "tmrRiflesOff", kInterval, "pbRifles", kRifleCvars, "0"},
    {"cmdAssaultsOn", "tmrAssaultsOn", kInterval, "pbAssaults", kAssaultCvars, "1"},
    {"cmdAssaultsOff", "tmrAssaultsOff", kInterval, "pbAssaults", kAssaultCvars, "0"},
    {"cmdUSEnableAll", "tmrUSEnableAll", kInterval, "pbUS", kUSCvars, "1"},
    {"cmdUSDisableAll", "tmrUSDisableAll", kInterval, "pbUS", kUSCvars, "0"},
    {"cmdGerEnableAll", "tmrGerEnableAll", kInterval, "pbGer", kGerCvars, "1"},
    {"cmdGerDisableAll", "tmrGerDisableAll", kInterval, "pbGer", kGerCvars, "0"},
    {"cmdBritEnableAll", "tmrBritEnableAll", kInterval, "pbBrit", kBritCvars, "1"},
    {"cmdBritDisableAll", "tmrBritDisableAll", kInterval, "pbBrit", kBritCvars, "0"},
    {"cmdRusEnableAll", "tmrRusEnableAll", kInterval, "pbRus", kRusCvars, "1"},
    {"cmdRusDisableAll", "tmrRusDisableAll", kInterval, "pbRus", kRusCvars, "0"},
};

}  // namespace settings::cod2
