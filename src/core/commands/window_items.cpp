/*
 * Holds the tables that tie buttons and menu items to the windows they open, and hands them out as
 * spans. Each entry names its control by a pointer to a member of CommandControls, so the tables
 * are constant and are applied to a particular face only when WindowLauncher connects them. The
 * Settings, Maps and Gametype buttons are not listed, because their window depends on the game.
 */
#include "window_items.h"

#include "core/commands/command_controls.h"

namespace core {

namespace {

// Names used by both tables are constants, so a button and its menu item cannot drift apart.
constexpr char kGeneral[] = "frmDialogGeneral";
constexpr char kPunkbuster[] = "frmDialogPunkbuster";
constexpr char kKickCenter[] = "frmDialogKickCenter";

constexpr WindowButton kButtons[] = {
    {&CommandControls::cmdOptionsGeneral, kGeneral},
    {&CommandControls::cmdOptionsPB, kPunkbuster},
    {&CommandControls::cmdOptionsKickcenter, kKickCenter},
    {&CommandControls::cmdOptionsMC, kMessagingCenter},
};

// The last value says whether the window opens modal: the mnuExtraLogger row opens "frmLog"
// modeless, the mnuExtraPreferences row opens "frmPreferences" modal. The per-game names repeat
// those in the table behind GameWindowFor, including the small c in "frmDialogcoD4Gametype", so a
// renamed window must be changed in both.
constexpr WindowMenuItem kMenuItems[] = {
    {&CommandControls::mnuOptionsGeneral, kGeneral, false},
    {&CommandControls::mnuOptionsCoDSettings, "frmDialogCoD", false},
    {&CommandControls::mnuOptionsCoDMaps, "frmDialogCoDMaps", false},
    {&CommandControls::mnuOptionsCoDGametype, "frmDialogCoDGametype", false},
    {&CommandControls::mnuOptionsCoDUOSettings, "frmDialogCoDUO", false},
    {&CommandControls::mnuOptionsCoDUOMaps, "frmDialogCoDUOMaps", false},
    {&CommandControls::mnuOptionsCoDUOGametype, "frmDialogCoDUOGametype", false},
    {&CommandControls::mnuOptionsCoD2Settings, "frmDialogCoD2", false},
    {&CommandControls::mnuOptionsCoD2Maps, "frmDialogCoD2Maps", false},
    {&CommandControls::mnuOptionsCoD2Gametype, "frmDialogCoD2Gametype", false},
    {&CommandControls::mnuOptionsCoD4Settings, "frmDialogCoD4", false},
    {&CommandControls::mnuOptionsCoD4Maps, "frmDialogCoD4Maps", false},
    {&CommandControls::mnuOptionsCoD4Gametype, "frmDialogcoD4Gametype", false},
    {&CommandControls::mnuOptionsPunkbuster, kPunkbuster, false},
    {&CommandControls::mnuOptionsKickCenter, kKickCenter, false},
    {&CommandControls::mnuOptionsMessagingCenter, kMessagingCenter, false},
    {&CommandControls::mnuOptionsWarCenter, "frmDialogWarCenter", false},
    {&CommandControls::mnuOptionsExecConfig, "frmDialogExecConfig", true},
    {&CommandControls::mnuConsoleSearch, "frmSearchConsole", false},
    {&CommandControls::mnuExtraLogger, "frmLog", false},
    {&CommandControls::mnuExtraShortkeysPreferences, "frmShortkeys", true},
    {&CommandControls::mnuExtraPreferences, "frmPreferences", true},
};

}  // namespace

// The span refers to an array with static lifetime, so it stays valid for the whole run.
std::span<const WindowButton> WindowButtons() {
    return kButtons;
}

std::span<const WindowMenuItem> WindowMenuItems() {
    return kMenuItems;
}

}  // namespace core
