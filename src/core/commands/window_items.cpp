#include "window_items.h"

#include "core/main/frm_main.h"

namespace core {

namespace {

constexpr char kGeneral[] = "frmDialogGeneral";
constexpr char kPunkbuster[] = "frmDialogPunkbuster";
constexpr char kKickCenter[] = "frmDialogKickCenter";

constexpr WindowButton kButtons[] = {
    {&frmMain::cmdOptionsGeneral, kGeneral},
    {&frmMain::cmdOptionsPB, kPunkbuster},
    {&frmMain::cmdOptionsKickcenter, kKickCenter},
    {&frmMain::cmdOptionsMC, kMessagingCenter},
};

constexpr WindowMenuItem kMenuItems[] = {
    {&frmMain::mnuOptionsGeneral, kGeneral, false},
    {&frmMain::mnuOptionsCoDSettings, "frmDialogCoD", false},
    {&frmMain::mnuOptionsCoDMaps, "frmDialogCoDMaps", false},
    {&frmMain::mnuOptionsCoDGametype, "frmDialogCoDGametype", false},
    {&frmMain::mnuOptionsCoDUOSettings, "frmDialogCoDUO", false},
    {&frmMain::mnuOptionsCoDUOMaps, "frmDialogCoDUOMaps", false},
    {&frmMain::mnuOptionsCoDUOGametype, "frmDialogCoDUOGametype", false},
    {&frmMain::mnuOptionsCoD2Settings, "frmDialogCoD2", false},
    {&frmMain::mnuOptionsCoD2Maps, "frmDialogCoD2Maps", false},
    {&frmMain::mnuOptionsCoD2Gametype, "frmDialogCoD2Gametype", false},
    {&frmMain::mnuOptionsCoD4Settings, "frmDialogCoD4", false},
    {&frmMain::mnuOptionsCoD4Maps, "frmDialogCoD4Maps", false},
    {&frmMain::mnuOptionsCoD4Gametype, "frmDialogcoD4Gametype", false},
    {&frmMain::mnuOptionsPunkbuster, kPunkbuster, false},
    {&frmMain::mnuOptionsKickCenter, kKickCenter, false},
    {&frmMain::mnuOptionsMessagingCenter, kMessagingCenter, false},
    {&frmMain::mnuOptionsWarCenter, "frmDialogWarCenter", false},
    {&frmMain::mnuOptionsExecConfig, "frmDialogExecConfig", true},
    {&frmMain::mnuConsoleSearch, "frmSearchConsole", false},
    {&frmMain::mnuExtraLogger, "frmLog", false},
    {&frmMain::mnuExtraShortkeysPreferences, "frmShortkeys", true},
    {&frmMain::mnuExtraPreferences, "frmPreferences", true},
};

}  // namespace

std::span<const WindowButton> WindowButtons() {
    return kButtons;
}

std::span<const WindowMenuItem> WindowMenuItems() {
    return kMenuItems;
}

}  // namespace core
