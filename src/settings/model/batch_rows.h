#pragma once
// The weapon batch controls of the Call of Duty, United Offensive and Call of Duty 2 windows,
// which all three lay out alike: each nation's "Enable ALL" and "Disable ALL" and its bar under
// the nation's weapons, the three classes on "Other ", and the six presets under the sub-tabs.
// Each window adds its weapon rows to these pages and its own steps (WeaponBatchRow).

#include "settings/model/table_rows.h"

#include <array>

namespace settings::batch {

using namespace rows;

inline constexpr const char* kWeapons = "frameWeapons";
inline constexpr const char* kAmerican = "pageAmerican";
inline constexpr const char* kGerman = "pageGerman";
inline constexpr const char* kBritish = "pageBritish";
inline constexpr const char* kRussian = "pageRussian";
inline constexpr const char* kOther = "pageOther";

// After a window's weapon rows, so that they stand under them.
inline constexpr std::array kBatchRows = {
    Batches(kAmerican, {{{"cmdUSEnableAll", "Enable ALL"}, {"cmdUSDisableAll", "Disable ALL"}}}),
    Bar(kAmerican, "pbUS"),
    Batches(kGerman, {{{"cmdGerEnableAll", "Enable ALL"}, {"cmdGerDisableAll", "Disable ALL"}}}),
    Bar(kGerman, "pbGer"),
    Batches(kBritish, {{{"cmdBritEnableAll", "Enable ALL"}, {"cmdBritDisableAll", "Disable ALL"}}}),
    Bar(kBritish, "pbBrit"),
    Batches(kRussian, {{{"cmdRusEnableAll", "Enable ALL"}, {"cmdRusDisableAll", "Disable ALL"}}}),
    Bar(kRussian, "pbRus"),

    Batches(kOther, {{{"cmdSnipersOn", "On"}, {"cmdSnipersOff", "Off"}}}, "lblSniperRifles",
            "Sniper rifles"),
    Bar(kOther, "pbSniperRifles", "Frame2"),
    Batches(kOther, {{{"cmdRiflesOn", "On"}, {"cmdRiflesOff", "Off"}}}, "lblRifles", "Rifles"),
    Bar(kOther, "pbRifles", "Frame3"),
    Batches(kOther, {{{"cmdAssaultsOn", "On"}, {"cmdAssaultsOff", "Off"}}}, "lblAssaults",
            "Assaults"),
    Bar(kOther, "pbAssaults", "Frame4"),

    Batches(kWeapons, {{{"cmdAssaultOnly", "Assault only"},
                        {"cmdRifleOnly", "Rifle only"},
                        {"cmdSniperOnly", "Sniper only"}}}),
    Batches(kWeapons, {{{"cmdRifleSniper", "Rifle and Sniper"},
                        {"cmdAllWeapons", "All weapons"},
                        {"cmdNoWeapons", "No weapons"}}}),
    Bar(kWeapons, "pbWeaponType", "Frame1"),
};

// Retrieve and the twenty batch buttons, as the connection poller walks them.
inline constexpr const char* kPollerButtons[] = {
    "cmdGetServerInfo", "cmdUSEnableAll",   "cmdUSDisableAll",   "cmdGerEnableAll",
    "cmdGerDisableAll", "cmdBritEnableAll", "cmdBritDisableAll", "cmdRusEnableAll",
    "cmdRusDisableAll", "cmdSnipersOn",     "cmdSnipersOff",     "cmdRiflesOn",
    "cmdRiflesOff",     "cmdAssaultsOn",    "cmdAssaultsOff",    "cmdAssaultOnly",
    "cmdRifleOnly",     "cmdSniperOnly",    "cmdRifleSniper",    "cmdAllWeapons",
    "cmdNoWeapons",
};

}  // namespace settings::batch
