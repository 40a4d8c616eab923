// frmDialogCoDUO: the United Offensive server settings. Its General page and its weapons are the
// Call of Duty window's with more rows; its weapon labels keep their own captions, which a
// language file may change.
#include "settings/model/cod_family_rows.h"
#include "settings/model/tables.h"

namespace settings {

namespace {

using namespace rows;
using namespace cod;

// The page constants tie rows to tabs: kTabs and the rows of a page use the same one, so a frame's
// name is changed here and nowhere else in this table.
constexpr const char* kVehicles = "frameVehicles";
constexpr const char* kAdvanced = "frameAdvanced";
// This page has no entry in kTabs. It is reached as a sub-page of the Weapons page, through
// kUOPage and the strip "SSTab2".
constexpr const char* kUO = "pageUO";

// kGeneral and kWeapons come with the shared Call of Duty rows, so both the shared rows and the
// ones added below land on those two pages.
constexpr TabRow kTabs[] = {
    {"General", kGeneral},
    {"Weapons", kWeapons},
    {"Vehicles", kVehicles},
    {"Advanced", kAdvanced},
};

// Each switch lists the button that sends 1 before the one that sends 0. kReadBackRows names the
// pairs in the same order, and the OnOff rule marks the first button for an answer of 1, so a swap
// on one side alone would make the wrong button bold. The command of a Value row ends in a blank
// because the value follows it: the preset gives "g_inactivityspectator 300". The read-back row
// for the same cvar has no blank.
constexpr std::array kGeneralRows = {
    Switch(kGeneral, "lblDropHealthExplain", "Drop health:",
           {{{"cmdDropHealthENABLE", "Enable", "scr_drophealth 1", "Drop health ENABLED"},
             {"cmdDropHealthDISABLE", "Disable", "scr_drophealth 0", "Drop health DISABLED"}}}),
    Switch(kGeneral, "lblShellshockExplain", "Shellshock:",
           {{{"cmdShellshockENABLE", "Enable", "scr_shellshock 1", "Shellshock ENABLED"},
             {"cmdShellshockDISABLE", "Disable", "scr_shellshock 0", "Shellshock DISABLED"}}}),
    Switch(kGeneral, "lblShowObituaries", "Show Obituaries:",
           {{{"cmdShowObituariesON", "On", "sv_obituary 1", "Show Obituaries set to ON"},
             {"cmdShowObituariesOFF", "Off", "sv_obituary 0", "Show Obituaries set to OFF"}}}),
    Heading(kGeneral, "lblIdleSpectatorsKick", "Idle spectators kick"),
    Value(kGeneral, "lblIdleSpectatorsKickTime", "Seconds:", "txtIdleSpectatorsKick", "300",
          SetButton("cmdIdleSpectatorsKick"), "g_inactivityspectator "),
    Note(kGeneral, "lblIdleSpectatorsKickExplain",
         "Idle spectators will be kicked after being idle for the entered seconds."),
    Headed(Switch(
        kGeneral, "lblServerRank", "Battle rank",
        {{{"cmdBattleRankENABLE", "Enable", "scr_battlerank 1", "Battle rank ENABLED"},
          {"cmdBattleRankDISABLE", "Disable", "scr_battlerank 0", "Battle rank DISABLED"}}})),
    // The same commands and announcements as Team icons: both pairs set one server value.
    Headed(Switch(kGeneral, "lblServerRankSymbols", "Battle rank symbols",
                  {{{"cmdRankSymbolsENABLE", "Enable", "setdrawfriend 1",
                     "Draw Friend (Team Icons) set to ON"},
                    {"cmdRankSymbolsDISABLE", "Disable", "setdrawfriend 0",
                     "Draw Friend (Team Icons) set to OFF"}}})),
    Note(kGeneral, "lblServerRankSymbolsExplain",
         "This shows the battle rank symbols above the head of your teammates."),
};

// A Weapon row takes the bare cvar without a value, where a Switch row spells out both commands.
// The button that allows comes first and the one that refuses second. The last digit of a button's
// name is that state and no part of the weapon's name: "cmdMG341" is MG34 with 1, "cmdDP280" is
// DP28 with 0.
constexpr std::array kUORows = {
    Weapon(kUO, "Label51", "Gewehr 43", "cmdGewehr431", "cmdGewehr430", "scr_allow_gewehr43"),
    Weapon(kUO, "Label52", "Tokarev SVT40", "cmdTokarev1", "cmdTokarev0", "scr_allow_svt40"),
    Weapon(kUO, "Label53", "M1919A6 .30 cal", "cmd30Cal1", "cmd30Cal0", "scr_allow_MG30cal"),
    Weapon(kUO, "Label54", "MG34", "cmdMG341", "cmdMG340", "scr_allow_mg34"),
    Weapon(kUO, "Label55", "Degtyarev DP28", "cmdDP281", "cmdDP280", "scr_allow_dp28"),
    Weapon(kUO, "Label56", "Panzerschreck", "cmdPanzerschreck1", "cmdPanzerschreck0",
           "scr_allow_panzerschreck"),
    Weapon(kUO, "Label57", "Bazooka", "cmdBazooka1", "cmdBazooka0", "scr_allow_bazooka"),
    Weapon(kUO, "Label58", "Artillery strikes", "cmdArtillery1", "cmdArtillery0",
           "scr_allow_artillery"),
    // The one Disable button named without the prefix of the others.
    Weapon(kUO, "Label59", "Grenades", "cmdGrenades1", "Grenades0", "scr_allow_grenades"),
    Weapon(kUO, "Label60", "Smoke grenades", "cmdSmoke1", "cmdSmoke0", "scr_allow_smoke"),
    Weapon(kUO, "Label61", "Satchel charge", "cmdSatchel1", "cmdSatchel0", "scr_allow_satchel"),
    Weapon(kUO, "Label62", "Pistols", "cmdPistols1", "cmdPistols0", "scr_allow_pistols"),
    Weapon(kUO, "Label63", "Flamethrower", "cmdFlamethrower1", "cmdFlamethrower0",
           "scr_allow_flamethrower"),
};

// Vehicles use the weapon row builder, since each is likewise allowed or refused by one
// "scr_allow_" cvar. A heading holds for the rows after it up to the next heading, so the place of
// a new row decides its group: put after "Canons", a tank would stand among the guns.
constexpr std::array kVehicleRows = {
    Heading(kVehicles, "Label42", "Jeeps/Cars"),
    Weapon(kVehicles, "lblAmericanJeep", "American jeep", "cmdUSJeep1", "cmdUSJeep0",
           "scr_allow_willyjeep"),
    Weapon(kVehicles, "lblRussianJeep", "Russian jeep", "cmdRusJeep1", "cmdRusJeep0",
           "scr_allow_gaz67b"),
    Weapon(kVehicles, "lblGermanCar", "German car", "cmdGerCar1", "cmdGerCar0", "scr_allow_horch"),
    Heading(kVehicles, "Label43", "Tanks"),
    Weapon(kVehicles, "lblAmericanTank", "American tank", "cmdUSTank1", "cmdUSTank0",
           "scr_allow_sherman"),
    Weapon(kVehicles, "lblRussianTank", "Russian tank", "cmdRusTank1", "cmdRusTank0",
           "scr_allow_t34"),
    Weapon(kVehicles, "lblRussianHeavyTank", "Russian heavy tank", "cmdRusHTank1", "cmdRusHTank0",
           "scr_allow_su152"),
    Weapon(kVehicles, "lblGermanTank", "German tank", "cmdGerTank1", "cmdGerTank0",
           "scr_allow_panzeriv"),
    Weapon(kVehicles, "lblGermanHeavyTank", "German heavy tank", "cmdGerHTank1", "cmdGerHTank0",
           "scr_allow_elefant"),
    Heading(kVehicles, "Label49", "Canons"),
    Weapon(kVehicles, "lblFlak88", "Flak88", "cmdFlak881", "cmdFlak880", "scr_allow_flak88"),
};

// These boxes start empty, with no preset such as the 300 seconds of the General page, and the
// read-back rows of the same box names fill them. The night switch passes no label or caption, as
// the heading above already names it, and its buttons have three strings instead of four because
// the announcement is left out.
constexpr std::array kAdvancedRows = {
    Heading(kAdvanced, "lblWeaponTracers", "Weapon tracers"),
    Value(kAdvanced, "lblWeaponTracersPercent", "Percent:", "txtWeaponTracersPercent", "",
          SetButton("cmdWeaponTracersPercent"), "cg_tracerchanceLMG "),
    Value(kAdvanced, "lblWeaponTracersWidth", "Width:", "txtWeaponTracersWidth", "",
          SetButton("cmdWeaponTracersWidth"), "cg_tracerwidthLMG "),
    Value(kAdvanced, "lblWeaponTracersLength", "Length:", "txtWeaponTracersLength", "",
          SetButton("cmdWeaponTracersLength"), "cg_tracerlengthLMG "),
    Heading(kAdvanced, "lblNightTime", "Night time"),
    // Sent without announcement; only the read-back shows which one the server holds.
    ReadBackOnly(Switch(kAdvanced, nullptr, nullptr,
                        {{{"cmdNightTimeENABLE", "Enable", "sv_night 1"},
                          {"cmdNightTimeDISABLE", "Disable", "sv_night 0"}}})),
    Value(kAdvanced, "lblNightTimePercent", "Percent:", "txtNightTimePercent", "",
          SetButton("cmdNightTimePercent"), "cg_tracerNightScale "),
};

// The labels of the shared weapons that read otherwise in this window.
constexpr Caption kOwnCaptions[] = {
    {"lblKar98k", "Kar98K"},
    {"lblKar98kSniper", "Kar98K Sniper"},
    {"lblEnfieldSniper", "Springfield"},
    {"lblMosin", "Nagant"},
    {"lblMosinSniper", "Scoped Nagant"},
    {"lblPPSh", "PPsh"},
};

// Joined at compile time, with auto because the length is the sum of the parts. The order counts:
// the shared switches come before this window's own General rows, and the strip "SSTab2" before
// the weapons it belongs to. The single strip row is wrapped in an array to be joined like the
// others. Relabeled swaps captions by label name, so "lblEnfieldSniper" reads "Springfield" here
// while the shared kWeaponRows stays as it is for its other users.
constexpr auto kRows =
    Join(kSwitches, kGeneralRows, std::array{SubTabs(kWeapons, "SSTab2")},
         Relabeled(kWeaponRows, kOwnCaptions), kBatchRows, kUORows, kVehicleRows, kAdvancedRows);

// A list of one, so that it goes through SubTabPages just as the shared kSubPages does.
constexpr SubPage kUOPage[] = {{"UO", kUO}};
// Both calls must name the strip exactly as the SubTabs row in kRows does. The UO page is added
// behind the shared ones, and it alone is passed kNoneInFront.
constexpr auto kSubTabs =
    Join(SubTabPages("SSTab2", kSubPages), SubTabPages("SSTab2", kUOPage, kNoneInFront));

using enum ReadBackRule;

// The shared cvars are asked first, then the eleven of this window. A run spends two steps on a
// row, one to query and one to read, so these eleven add 22 steps, at least 6.6 seconds at 300 ms
// each. With OnOff, "1" marks the first button and any other answer the second, even one that is
// no number; without an answer neither changes. A Text row puts the answer into its box as it
// came.
constexpr auto kReadBackRows =
    Join(cod::kReadBack,
         std::array{
             ReadBackRow{"scr_drophealth", OnOff, {"cmdDropHealthENABLE", "cmdDropHealthDISABLE"}},
             ReadBackRow{"scr_shellshock", OnOff, {"cmdShellshockENABLE", "cmdShellshockDISABLE"}},
             ReadBackRow{"sv_obituary", OnOff, {"cmdShowObituariesON", "cmdShowObituariesOFF"}},
             ReadBackRow{"g_inactivityspectator", Text, {"txtIdleSpectatorsKick"}},
             ReadBackRow{"scr_battlerank", OnOff, {"cmdBattleRankENABLE", "cmdBattleRankDISABLE"}},
             // Set with the same name as Team icons, and read under it too.
             ReadBackRow{"setdrawfriend", OnOff, {"cmdRankSymbolsENABLE", "cmdRankSymbolsDISABLE"}},
             ReadBackRow{"cg_tracerchanceLMG", Text, {"txtWeaponTracersPercent"}},
             ReadBackRow{"cg_tracerwidthLMG", Text, {"txtWeaponTracersWidth"}},
             ReadBackRow{"cg_tracerlengthLMG", Text, {"txtWeaponTracersLength"}},
             ReadBackRow{"sv_night", OnOff, {"cmdNightTimeENABLE", "cmdNightTimeDISABLE"}},
             ReadBackRow{"cg_tracerNightScale", Text, {"txtNightTimePercent"}},
         });

}  // namespace

// The table is built on the first call, and every later call returns the same object, so a caller
// may keep the reference. The arrays it is built from are constants with static lifetime and
// outlive any window. Designated initializers must follow the order in which WindowTable declares
// its members, so a new field goes in at its declared place.
const WindowTable& CoDUOWindowTable() {
    static const WindowTable table = {
        .name = "frmDialogCoDUO",
        .windowCaption = "Call of Duty: United Offensive",
        .title = {"Call of Duty: UO"},
        .tabs = kTabs,
        .rows = kRows,
        .readBack = kReadBackRows,
        // The Call of Duty window's poller: Retrieve and the batches wait for a connection.
        .pollerButtons = kPollerButtons,
        .subTabs = kSubTabs,
        .batches = kBatches,
    };
    return table;
}

}  // namespace settings
