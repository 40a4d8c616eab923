/*
 * Describes one window's weapon tab as constant data: a strip of sub-tabs and, on its pages, rows
 * that pair an on and an off button with a cvar. Two names hold it together. The page a row passes
 * first must also stand in kSubPages, and the strip's name must be the same in its row and in
 * kSubTabs. cod4_table.cpp joins kWeaponRows into its own rows and hands kSubTabs to the table
 * separately, so a new page needs an entry in both. Being inline, each constant is one object
 * however many sources include it.
 */
#pragma once
// The Call of Duty 4 window's weapons: one pair a weapon on six sub-tabs, and no batch.

#include "settings/model/table_rows.h"

#include <array>

namespace settings::cod4 {

using namespace rows;

// The frame of the whole Weapons tab. It carries the sub-tab strip; the weapon rows themselves
// name one of the pages below instead.
inline constexpr const char* kWeapons = "frameWeapons";
inline constexpr const char* kAssaultRifles = "pageAssaultRifles";
inline constexpr const char* kSMG = "pageSMG";
inline constexpr const char* kShotguns = "pageShotguns";
inline constexpr const char* kLMG = "pageLMG";
inline constexpr const char* kSniperRifles = "pageSniperRifles";
inline constexpr const char* kOthers = "pageOthers";

// The order of the sub-tabs. The blank at the end of a caption is part of its text, so trimming it
// changes what the sub-tab is given.
inline constexpr SubPage kSubPages[] = {
    {"Assault Rifles ", kAssaultRifles},
    {"SMG ", kSMG},
    {"Shotguns ", kShotguns},
    {"LMG ", kLMG},
    {"Sniper Rifles ", kSniperRifles},
    {"Others", kOthers},
};

// SSTab2 must be spelled as in the SubTabs row below, which is what joins these pages to the
// strip.
inline constexpr auto kSubTabs = SubTabPages("SSTab2", kSubPages);

// The strip is a row itself and comes before the rows on its pages. A Weapon row takes the on
// button, then the off button, then a bare cvar without a digit, unlike a Switch, which spells out
// each command; swapping the two names would swap their effect. The headings split the Others page
// by position: five pistols follow the first and four grenades the second, so a new pistol belongs
// before the Grenades heading.
inline constexpr std::array kWeaponRows = {
    SubTabs(kWeapons, "SSTab2"),
    Weapon(kAssaultRifles, "lblM16", "M16", "cmdM16ON", "cmdM16OFF", "weap_allow_m16"),
    Weapon(kAssaultRifles, "lblAK47", "AK47", "cmdAK47ON", "cmdAK47OFF", "weap_allow_ak47"),
    Weapon(kAssaultRifles, "lblM4", "M4", "cmdM4ON", "cmdM4OFF", "weap_allow_m4"),
    Weapon(kAssaultRifles, "lblG3", "G3", "cmdG3ON", "cmdG3OFF", "weap_allow_g3"),
    Weapon(kAssaultRifles, "lblG36C", "G36 C", "cmdG36CON", "cmdG36COFF", "weap_allow_g36c"),
    Weapon(kAssaultRifles, "lblM14", "M14", "cmdM14ON", "cmdM14OFF", "weap_allow_m14"),
    Weapon(kAssaultRifles, "lblMP44", "MP44", "cmdMP44ON", "cmdMP44OFF", "weap_allow_mp44"),
    Weapon(kSMG, "lblMP5", "MP5", "cmdMP5ON", "cmdMP5OFF", "weap_allow_mp5"),
    Weapon(kSMG, "lblSkorpion", "Skorpion", "cmdSkorpionON", "cmdSkorpionOFF",
           "weap_allow_skorpion"),
    Weapon(kSMG, "lblUzi", "Uzi", "cmdUZION", "cmdUZIOFF", "weap_allow_uzi"),
    Weapon(kSMG, "lblAK74U", "AK74 U", "cmdAK74UON", "cmdAK74UOFF", "weap_allow_ak74u"),
    Weapon(kSMG, "lblP90", "P90", "cmdP90ON", "cmdP90OFF", "weap_allow_p90"),
    Weapon(kShotguns, "lblM1014", "M1014", "cmdM1014ON", "cmdM1014OFF", "weap_allow_m1014"),
    Weapon(kShotguns, "lblWinchester1200", "Winchester 1200", "cmdWinchester1200ON",
           "cmdWinchester1200OFF", "weap_allow_winchester1200"),
    Weapon(kLMG, "lblSAW", "SAW", "cmdSAWON", "cmdSAWOFF", "weap_allow_saw"),
    Weapon(kLMG, "lblRPD", "RPD", "cmdRPDON", "cmdRPDOFF", "weap_allow_rpd"),
    Weapon(kLMG, "lblM60E4", "M60 E4", "cmdM60E4ON", "cmdM60E4OFF", "weap_allow_m60e4"),
    Weapon(kSniperRifles, "lblDragunov", "Dragunov", "cmdDragunovON", "cmdDragunovOFF",
           "weap_allow_dragunov"),
    Weapon(kSniperRifles, "lblM40A3", "M40 A3", "cmdM40A3ON", "cmdM40A3OFF", "weap_allow_m40a3"),
    Weapon(kSniperRifles, "lblBarrett", "Barrett", "cmdBarrettON", "cmdBarrettOFF",
           "weap_allow_barrett"),
    Weapon(kSniperRifles, "lblRemington700", "Remington 700", "cmdRemington700ON",
           "cmdRemington700OFF", "weap_allow_remington700"),
    Weapon(kSniperRifles, "lblM21", "M21", "cmdM21ON", "cmdM21OFF", "weap_allow_m21"),
    Heading(kOthers, "lblPistols", "Pistols"),
    Weapon(kOthers, "lblBeretta", "Beretta", "cmdBerettaON", "cmdBerettaOFF", "weap_allow_beretta"),
    Weapon(kOthers, "lblColt45", "Colt 45", "cmdColt45ON", "cmdColt45OFF", "weap_allow_colt45"),
    Weapon(kOthers, "lblUSP", "USP", "cmdUSPON", "cmdUSPOFF", "weap_allow_usp"),
    Weapon(kOthers, "lblDesertEagle", "Desert Eagle", "cmdDesertEagleON", "cmdDesertEagleOFF",
           "weap_allow_deserteagle"),
    Weapon(kOthers, "lblDesertEagleGold", "Desert Eagle Gold", "cmdDesertEagleGoldON",
           "cmdDesertEagleGoldOFF", "weap_allow_deserteaglegold"),
    Heading(kOthers, "lblGrenades", "Grenades"),
    Weapon(kOthers, "lblFragGrenade", "Frag Grenade", "cmdFragGrenadeON", "cmdFragGrenadeOFF",
           "weap_allow_frag_grenade"),
    Weapon(kOthers, "lblConcussionGrenade", "Concussion Grenade", "cmdConcussionGrenadeON",
           "cmdConcussionGrenadeOFF", "weap_allow_concussion_grenade"),
    Weapon(kOthers, "lblFlashGrenade", "Flash Grenade", "cmdFlashGrenadeON", "cmdFlashGrenadeOFF",
           "weap_allow_flash_grenade"),
    Weapon(kOthers, "lblSmokeGrenade", "Smoke Grenade", "cmdSmokeGrenadeON", "cmdSmokeGrenadeOFF",
           "weap_allow_smoke_grenade"),
};

}  // namespace settings::cod4
