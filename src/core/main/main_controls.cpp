/*
 * Describes the main window's controls as two constant tables and hands each out as a read-only
 * view; no widget is made here. A row names the frmMain member to fill, the control's name and
 * kind, its parent, its caption, its place in the design and extra options. Parents and labels are
 * given by name, and their rows stand before the rows that refer to them, so a walk from top to
 * bottom meets a container before its contents. Rows with a null binder are inner frame boxes,
 * which have no member in frmMain and are known by name alone.
 */
#include "main_controls.h"

#include "base/program_identity.h"
#include "core/main/frm_main.h"
#include "ui/console_box.h"

// Complete types, for the members each row binds.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

namespace core {

namespace {

using K = ui::ControlKind;
using ui::BindTo;

// The connection fields are named by the labels above them; the command line, the say line and
// the player list stand without one.
constexpr MainControl kControls[] = {
    {BindTo<&frmMain::frameConnection>, "frameConnection", K::BoldFrame, nullptr,
     "Server connection", ui::DesignPlace{120, 120, 7575, 1095}},
    {nullptr, "frameConnectionBox", K::FrameBox, "frameConnection", nullptr,
     ui::DesignPlace{120, 240, 7335, 735}},
    {BindTo<&frmMain::lblServerIP>, "lblServerIP", K::Label, "frameConnectionBox",
     "IP Address:", ui::DesignPlace{120, 120, 1005, 195}},
    // A pixel narrower than drawn, so that it ends where the port field begins.
    {BindTo<&frmMain::txtServerIP>, "txtServerIP", K::Edit, "frameConnectionBox", nullptr,
     ui::DesignPlace{120, 360, 1800, 285}, ui::RowOptions{.label = "lblServerIP"}},
    {BindTo<&frmMain::lblServerPORT>, "lblServerPORT", K::Label, "frameConnectionBox",
     "Port:", ui::DesignPlace{1920, 120, 0, 195}},
    {BindTo<&frmMain::txtServerPORT>, "txtServerPORT", K::Edit, "frameConnectionBox", nullptr,
     ui::DesignPlace{1920, 360, 855, 285}, ui::RowOptions{.label = "lblServerPORT"}},
    {BindTo<&frmMain::lblServerRCON>, "lblServerRCON", K::Label, "frameConnectionBox",
     "Rcon Password:", ui::DesignPlace{3240, 120, 0, 195}},
    {BindTo<&frmMain::txtServerRCON>, "txtServerRCON", K::Edit, "frameConnectionBox", nullptr,
     ui::DesignPlace{3240, 360, 1815, 285}, ui::RowOptions{.label = "lblServerRCON"}},
    {BindTo<&frmMain::lblCommunicationName>, "lblCommunicationName", K::Label, "frameConnectionBox",
     "Name:", ui::DesignPlace{5400, 120, 0, 195}},
    {BindTo<&frmMain::txtServerNAME>, "txtServerNAME", K::Edit, "frameConnectionBox", nullptr,
     ui::DesignPlace{5400, 345, 1815, 285}, ui::RowOptions{.label = "lblCommunicationName"}},
    {BindTo<&frmMain::cmdConnect>, "cmdConnect", K::Button, nullptr, "Connect",
     ui::DesignPlace{7800, 240, 1095, 405}},
    // A pixel right of where it was drawn, so that it begins where Connect ends.
    {BindTo<&frmMain::cmdDisconnect>, "cmdDisconnect", K::Button, nullptr, "Disconnect",
     ui::DesignPlace{8895, 240, 1095, 405}},
    {BindTo<&frmMain::imgServerType>, "imgServerType", K::Picture, nullptr, nullptr,
     ui::DesignPlace{7800, 765, 405, 435}},
    {BindTo<&frmMain::lblServerStatus>, "lblServerStatus", K::Label, nullptr, "",
     ui::DesignPlace{8400, 960, 1575, 255}},
    {BindTo<&frmMain::pbConnectProcess>, "pbConnectProcess", K::Progress, nullptr, nullptr,
     ui::DesignPlace{7800, 960, 2175, 255}},
    {BindTo<&frmMain::imgLogoBottom>, "imgLogoBottom", K::Picture, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::ts1>, "ts1", K::TabBar, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::frameConsole>, "frameConsole", K::Panel, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::txtConsole>, "txtConsole", K::ConsoleBox, "frameConsole", nullptr,
     std::nullopt},
    {BindTo<&frmMain::cbCommand>, "cbCommand", K::HistoryCombo, "frameConsole", nullptr,
     std::nullopt, ui::RowOptions{.accessibleName = "Command"}},
    {BindTo<&frmMain::cmdConsoleClear>, "cmdConsoleClear", K::Button, "frameConsole", "Clear",
     std::nullopt},
    {BindTo<&frmMain::cmdSystemInfo>, "cmdSystemInfo", K::Button, "frameConsole", "System Info",
     std::nullopt},
    {BindTo<&frmMain::cmdServerInfo>, "cmdServerInfo", K::Button, "frameConsole", "Server Info",
     std::nullopt},
    {BindTo<&frmMain::cmdStatus>, "cmdStatus", K::Button, "frameConsole", "Status", std::nullopt},
    {BindTo<&frmMain::frameIngameChat>, "frameIngameChat", K::Panel, nullptr, nullptr,
     std::nullopt},
    {BindTo<&frmMain::txtIngameChat>, "txtIngameChat", K::TextBox, "frameIngameChat", nullptr,
     std::nullopt, ui::RowOptions{.accessibleName = "Ingame Chat"}},
    {BindTo<&frmMain::cmdIngameChatClear>, "cmdIngameChatClear", K::Button, "frameIngameChat",
     "Clear", std::nullopt},
    {BindTo<&frmMain::frameCommunication>, "frameCommunication", K::BoldFrame, nullptr,
     "Communication", std::nullopt},
    {nullptr, "frameCommunicationBox", K::FrameBox, "frameCommunication", nullptr,
     ui::DesignPlace{120, 240, 3015, 2415}},
    {BindTo<&frmMain::cbCommunicationSay>, "cbCommunicationSay", K::HistoryCombo,
     "frameCommunicationBox", nullptr, ui::DesignPlace{0, 120, 3015, 315},
     ui::RowOptions{.accessibleName = "Say"}},
    {BindTo<&frmMain::cmdCommunicationSend>, "cmdCommunicationSend", K::Button,
     "frameCommunicationBox", "Send", ui::DesignPlace{0, 480, 1335, 375}},
    {BindTo<&frmMain::cmdCommunicationSendPM>, "cmdCommunicationSendPM", K::Button,
     "frameCommunicationBox", "Send PM", ui::DesignPlace{1440, 480, 1575, 375}},
    {BindTo<&frmMain::cbCommunicationPlayerList>, "cbCommunicationPlayerList", K::Combo,
     "frameCommunicationBox", nullptr, ui::DesignPlace{0, 1080, 3015, 315},
     ui::RowOptions{.accessibleName = "Player"}},
    {BindTo<&frmMain::cmdCommunicationLoad>, "cmdCommunicationLoad", K::Button,
     "frameCommunicationBox", "Load playerlist", ui::DesignPlace{0, 1560, 1575, 255}},
    {BindTo<&frmMain::cmdCommunicationAdd>, "cmdCommunicationAdd", K::Button,
     "frameCommunicationBox", "Add", ui::DesignPlace{1680, 1560, 1335, 255}},
    {BindTo<&frmMain::cmdCommunicationPlayerInfo>, "cmdCommunicationPlayerInfo", K::Button,
     "frameCommunicationBox", "Get playerinfo", ui::DesignPlace{0, 2040, 3015, 375}},
    {BindTo<&frmMain::lstCommunicationID>, "lstCommunicationID", K::List, "frameCommunicationBox",
     nullptr, std::nullopt, ui::RowOptions{.accessibleName = "Player slots"}},
    {BindTo<&frmMain::imgGame>, "imgGame", K::Picture, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::lblGame>, "lblGame", K::Label, nullptr, "",
     ui::DesignPlace{10500, 3130, 0, 195}},
    {BindTo<&frmMain::cmdOptionsGeneral>, "cmdOptionsGeneral", K::SmallButton, nullptr, "General",
     std::nullopt},
    {BindTo<&frmMain::cmdOptionsPB>, "cmdOptionsPB", K::SmallButton, nullptr, "Punkbuster",
     std::nullopt},
    {BindTo<&frmMain::cmdOptionsMC>, "cmdOptionsMC", K::SmallButton, nullptr, "Messaging Center",
     std::nullopt},
    {BindTo<&frmMain::cmdOptionsKickcenter>, "cmdOptionsKickcenter", K::SmallButton, nullptr,
     "Kick Center", std::nullopt},
    {BindTo<&frmMain::cmdOptionsSettings>, "cmdOptionsSettings", K::SmallButton, nullptr,
     "Settings", std::nullopt},
    {BindTo<&frmMain::cmdOptionsMaps>, "cmdOptionsMaps", K::SmallButton, nullptr, "Maps",
     std::nullopt},
    {BindTo<&frmMain::cmdOptionsGametype>, "cmdOptionsGametype", K::SmallButton, nullptr,
     "Gametype", std::nullopt},
    {BindTo<&frmMain::frameMapOptions>, "frameMapOptions", K::BoldFrame, nullptr, "Map options",
     std::nullopt},
    {nullptr, "frameMapOptionsBox", K::FrameBox, "frameMapOptions", nullptr,
     ui::DesignPlace{120, 240, 4935, 375}},
    {BindTo<&frmMain::cmdRestartMap>, "cmdRestartMap", K::Button, "frameMapOptionsBox", "Restart",
     ui::DesignPlace{0, 120, 1575, 255}},
    {BindTo<&frmMain::cmdFastRestartMap>, "cmdFastRestartMap", K::Button, "frameMapOptionsBox",
     "Fast Restart", ui::DesignPlace{1680, 120, 1575, 255}},
    {BindTo<&frmMain::cmdMapRotate>, "cmdMapRotate", K::Button, "frameMapOptionsBox", "Next Map",
     ui::DesignPlace{3360, 120, 1575, 255}},
};

// Never shown, made after the status bar: what the other windows and the say lines read (the
// program's name, version and web addresses, the quote marks), the update check's bar, the
// colour names' switch of the connect and the list of the processes this copy started.
constexpr MainControl kHiddenControls[] = {
    {BindTo<&frmMain::txtQuoteMark>, "txtQuoteMark", K::Edit, nullptr, "\"", std::nullopt,
     ui::RowOptions{.accessibleName = "Quote mark"}},
    {BindTo<&frmMain::txtQuotationMark>, "txtQuotationMark", K::Edit, nullptr, "\"", std::nullopt,
     ui::RowOptions{.accessibleName = "Quotation mark"}},
    {BindTo<&frmMain::lblAppNamer>, "lblAppNamer", K::Label, nullptr, base::kProgramName,
     std::nullopt},
    {BindTo<&frmMain::lblAppShortNamer>, "lblAppShortNamer", K::Label, nullptr,
     base::kProgramShortName, std::nullopt},
    {BindTo<&frmMain::lblAppVersionr>, "lblAppVersionr", K::Label, nullptr, base::kProgramVersion,
     std::nullopt},
    // The web addresses are the program folder's: the window sets them.
    {BindTo<&frmMain::lblWebsiter>, "lblWebsiter", K::Label, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::lblWebsiteForumr>, "lblWebsiteForumr", K::Label, nullptr, nullptr,
     std::nullopt},
    {BindTo<&frmMain::lblNewVersion>, "lblNewVersion", K::Label, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::pbCheckUpdate>, "pbCheckUpdate", K::Progress, nullptr, nullptr, std::nullopt},
    {BindTo<&frmMain::ckColorNames>, "ckColorNames", K::Check, nullptr, "Color Names Connection",
     std::nullopt},
    {BindTo<&frmMain::lstProcess>, "lstProcess", K::List, nullptr, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Processes"}},
    {BindTo<&frmMain::lblMyCreator>, "lblMyCreator", K::Label, nullptr, nullptr, std::nullopt},
};

}  // namespace

// The visible controls, containers first. A place is left, top, width and height in twips, counted
// from the parent's corner: frameConnectionBox begins at 120 in frameConnection and is 7335 wide,
// which leaves 120 of the frame's 7575 on the right. Neighbours are tied by such sums, so a change
// to one number often needs another: txtServerIP ends at 120 + 1800 = 1920, where txtServerPORT
// begins, and cmdConnect ends at 7800 + 1095 = 8895, where cmdDisconnect begins. A row with
// std::nullopt carries no place, so its position has to come from elsewhere, as for the tab strip
// and the console.
std::span<const MainControl> MainControls() {
    // The span takes its length from the array, so a new row needs no count changed. It points at
    // static storage and stays valid for the whole run; callers may keep it but cannot alter the
    // rows. Some places overlap on purpose of the layout: pbConnectProcess runs from 7800 to 9975
    // at height 960, across lblServerStatus, which runs from 8400 to 9975 at the same height, and
    // across the lower part of imgServerType. Shown together they would cover one another, so
    // whoever shows the bar has to mind the other two.
    return kControls;
}

// The controls that serve as storage. They are kept apart from the visible ones because none has a
// parent row or a place, so nothing here may be laid out or shown as it stands. Each still binds a
// public member of frmMain, through which other code reads its text or items; the member is null
// until the control has been made. A caption here is therefore data: changing the one of
// txtQuoteMark changes what its readers get, not how the window looks. lblNewVersion and
// lblMyCreator have no caption in their rows and hold no text from this table.
std::span<const MainControl> MainHiddenControls() {
    // As with the visible table, the view refers to the constant rows themselves and copies
    // nothing. The members lineSubGame and sb1 are in neither table, so code that needs every
    // control of the window cannot rely on these two views alone.
    return kHiddenControls;
}

}  // namespace core
