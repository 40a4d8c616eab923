#include "main_window_parts.h"

#include "core/commands/attach_commands.h"
#include "core/commands/shortcut_switch.h"
#include "core/connect/attach_connect.h"
#include "core/connect/game_table.h"
#include "core/console/attach_console.h"
#include "core/console/console_timers.h"
#include "core/join/attach_join.h"
#include "core/main/frm_main.h"
#include "core/update/attach_update.h"

namespace core {

ConnectControls ConnectControlsOf(frmMain& main) {
    frmMain* window = &main;
    std::array<QAction*, 4> gameOptionsMenus{};
    const std::span<const GameRow> games = GameTable();
    for (std::size_t i = 0; i < games.size(); ++i)
        gameOptionsMenus[i] = main.*games[i].optionsMenu;
    return ConnectControls{
        .window = main,
        .transport = main.transport(),
        .UDPClient = main.UDPClient.get(),
        .trayMenu = main.trayMenu(),
        .console = main.console(),
        .ReplyBuffer = main.ReplyBuffer(),
        .txtServerIP = main.txtServerIP,
        .txtServerPORT = main.txtServerPORT,
        .txtServerRCON = main.txtServerRCON,
        .txtServerNAME = main.txtServerNAME,
        .cmdConnect = main.cmdConnect,
        .cmdDisconnect = main.cmdDisconnect,
        .mnuFileConnect = main.mnuFileConnect,
        .mnuFileDisconnect = main.mnuFileDisconnect,
        .imgServerType = main.imgServerType,
        .lblServerStatus = main.lblServerStatus,
        .pbConnectProcess = main.pbConnectProcess,
        .ckColorNames = main.ckColorNames,
        .sb1 = main.sb1,
        .lblAppNamer = main.lblAppNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .lblGame = main.lblGame,
        .imgGame = main.imgGame,
        .lineSubGame = main.lineSubGame,
        .cmdOptionsSettings = main.cmdOptionsSettings,
        .cmdOptionsMaps = main.cmdOptionsMaps,
        .cmdOptionsGametype = main.cmdOptionsGametype,
        .cmdOptionsPB = main.cmdOptionsPB,
        .cmdFastRestartMap = main.cmdFastRestartMap,
        .mnuJoinGameJoinServer = main.mnuJoinGameJoinServer,
        .mnuOptionsPunkbuster = main.mnuOptionsPunkbuster,
        .mnuOptionsWarCenter = main.mnuOptionsWarCenter,
        .gameOptionsMenus = gameOptionsMenus,
        .imgOverig = main.imgOverig,
        .imgMain = main.imgMain,
        .menuPics = main.menuPics,
        .tmrCOS = main.tmrCOS,
        .tmrConnectProcess = main.tmrConnectProcess,
        .tmrConsoleClear = main.tmrConsoleClear,
        .tmrConsoleStatus = main.tmrConsoleStatus,
        .tmrKillPBUcon = main.tmrKillPBUcon,
        .IngameChatCheck = [window] { window->IngameChatCheck(); },
        .FillProcessList = [window] { window->FillProcessList(); },
        .ArmConsoleTimers = [window] { ArmConsoleTimers(*window); },
    };
}

ConsoleControls ConsoleControlsOf(frmMain& main) {
    frmMain* window = &main;
    return ConsoleControls{
        .window = main,
        .transport = main.transport(),
        .trayMenu = main.trayMenu(),
        .console = main.console(),
        .ReplyBuffer = main.ReplyBuffer(),
        .cbCommand = main.cbCommand,
        .txtServerIP = main.txtServerIP,
        .txtServerPORT = main.txtServerPORT,
        .txtServerRCON = main.txtServerRCON,
        .txtServerNAME = main.txtServerNAME,
        .lblAppNamer = main.lblAppNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .txtConsole = main.txtConsole,
        .cmdConsoleClear = main.cmdConsoleClear,
        .mnuConsoleClear = main.mnuConsoleClear,
        .mnuConsoleColorChange = main.mnuConsoleColorChange,
        .mnuConsoleColorDefault = main.mnuConsoleColorDefault,
        .mnuConsoleCopy = main.mnuConsoleCopy,
        .mnuConsoleSelectAll = main.mnuConsoleSelectAll,
        .tmrConsoleClear = main.tmrConsoleClear,
        .tmrConsoleStatus = main.tmrConsoleStatus,
        .setOuterSize = [window](int width, int height) { window->setOuterSize(width, height); },
        .setConsoleBackColor =
            [window](const QColor& color) { window->setConsoleBackColor(color); },
        .Shutdown = [window](bool waitForClient) { window->Shutdown(waitForClient); },
    };
}

CommandControls CommandControlsOf(frmMain& main) {
    frmMain* window = &main;
    return CommandControls{
        .window = main,
        .transport = main.transport(),
        .ReplyBuffer = main.ReplyBuffer(),
        .cmdRestartMap = main.cmdRestartMap,
        .cmdFastRestartMap = main.cmdFastRestartMap,
        .cmdMapRotate = main.cmdMapRotate,
        .cmdServerInfo = main.cmdServerInfo,
        .cmdStatus = main.cmdStatus,
        .cmdSystemInfo = main.cmdSystemInfo,
        .cmdOptionsGeneral = main.cmdOptionsGeneral,
        .cmdOptionsPB = main.cmdOptionsPB,
        .cmdOptionsMC = main.cmdOptionsMC,
        .cmdOptionsKickcenter = main.cmdOptionsKickcenter,
        .cmdOptionsSettings = main.cmdOptionsSettings,
        .cmdOptionsMaps = main.cmdOptionsMaps,
        .cmdOptionsGametype = main.cmdOptionsGametype,
        .mnuOptionsGeneral = main.mnuOptionsGeneral,
        .mnuOptionsCoDSettings = main.mnuOptionsCoDSettings,
        .mnuOptionsCoDMaps = main.mnuOptionsCoDMaps,
        .mnuOptionsCoDGametype = main.mnuOptionsCoDGametype,
        .mnuOptionsCoDUOSettings = main.mnuOptionsCoDUOSettings,
        .mnuOptionsCoDUOMaps = main.mnuOptionsCoDUOMaps,
        .mnuOptionsCoDUOGametype = main.mnuOptionsCoDUOGametype,
        .mnuOptionsCoD2Settings = main.mnuOptionsCoD2Settings,
        .mnuOptionsCoD2Maps = main.mnuOptionsCoD2Maps,
        .mnuOptionsCoD2Gametype = main.mnuOptionsCoD2Gametype,
        .mnuOptionsCoD4Settings = main.mnuOptionsCoD4Settings,
        .mnuOptionsCoD4Maps = main.mnuOptionsCoD4Maps,
        .mnuOptionsCoD4Gametype = main.mnuOptionsCoD4Gametype,
        .mnuOptionsPunkbuster = main.mnuOptionsPunkbuster,
        .mnuOptionsKickCenter = main.mnuOptionsKickCenter,
        .mnuOptionsMessagingCenter = main.mnuOptionsMessagingCenter,
        .mnuOptionsWarCenter = main.mnuOptionsWarCenter,
        .mnuOptionsExecConfig = main.mnuOptionsExecConfig,
        .mnuConsoleSearch = main.mnuConsoleSearch,
        .mnuExtraLogger = main.mnuExtraLogger,
        .mnuExtraShortkeysPreferences = main.mnuExtraShortkeysPreferences,
        .mnuExtraPreferences = main.mnuExtraPreferences,
        .mnuExtraServerStatus = main.mnuExtraServerStatus,
        .mnuExtraShortkeys = main.mnuExtraShortkeys,
        .mnuExtraShortkeysEnable = main.mnuExtraShortkeysEnable,
        .mnuExtraShortkeysDisable = main.mnuExtraShortkeysDisable,
        .sb1 = main.sb1,
        .shortcutKeys = [window] { return window->shortcutKeys(); },
    };
}

JoinControls JoinControlsOf(frmMain& main) {
    frmMain* window = &main;
    return JoinControls{
        .window = main,
        .transport = main.transport(),
        .mnuJoinGame = main.mnuJoinGame,
        .mnuJoinGameJoinServer = main.mnuJoinGameJoinServer,
        .mnuJoinGameDirectorys = main.mnuJoinGameDirectorys,
        .mnuJoinGameDirectorysCoD = main.mnuJoinGameDirectorysCoD,
        .mnuJoinGameDirectorysCoDUO = main.mnuJoinGameDirectorysCoDUO,
        .mnuJoinGameDirectorysCoD2 = main.mnuJoinGameDirectorysCoD2,
        .mnuJoinGameDirectorysCoD4 = main.mnuJoinGameDirectorysCoD4,
        .mnuJoinGameSep2 = main.mnuJoinGameSep2,
        .mnuJoinGameDirectorysSetDirectorys = main.mnuJoinGameDirectorysSetDirectorys,
        .txtServerIP = main.txtServerIP,
        .txtServerPORT = main.txtServerPORT,
        .txtServerRCON = main.txtServerRCON,
        .lblAppShortNamer = main.lblAppShortNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .sb1 = main.sb1,
        .hideToTray = [window] { window->hideToTray(); },
    };
}

UpdateControls UpdateControlsOf(frmMain& main) {
    frmMain* window = &main;
    return UpdateControls{
        .window = main,
        .trayMenu = main.trayMenu(),
        .tmrCheckUpdate = main.tmrCheckUpdate,
        .tmrCheckUpdateFlash = main.tmrCheckUpdateFlash,
        .mnuCheckUpdate = main.mnuCheckUpdate,
        .pbCheckUpdate = main.pbCheckUpdate,
        .lblNewVersion = main.lblNewVersion,
        .UpdateBlinkState = main.UpdateBlinkState,
        .lblAppNamer = main.lblAppNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .lblWebsiter = main.lblWebsiter,
        .lblWebsiteForumr = main.lblWebsiteForumr,
        .mnuHelpVisitWebsite = main.mnuHelpVisitWebsite,
        .mnuHelpVisitForum = main.mnuHelpVisitForum,
        .mnuHelpDonate = main.mnuHelpDonate,
        .mnuHelpFMR = main.mnuHelpFMR,
        .mnuHelpBugReport = main.mnuHelpBugReport,
        .mnuHelpManual = main.mnuHelpManual,
        .mnuHelpUpdater = main.mnuHelpUpdater,
        .mnuHelpInfo = main.mnuHelpInfo,
        .mnuMainSponsor = main.mnuMainSponsor,
        .Shutdown = [window](bool waitForClient) { window->Shutdown(waitForClient); },
    };
}

ConnectSequence& AttachConnect(frmMain& main) {
    return AttachConnect(ConnectControlsOf(main));
}

void AttachConsole(frmMain& main, ConsoleHooks hooks) {
    AttachConsole(ConsoleControlsOf(main), std::move(hooks));
}

void AttachCommands(frmMain& main) {
    AttachCommands(CommandControlsOf(main));
}

void AttachJoinGame(frmMain& main) {
    AttachJoinGame(JoinControlsOf(main));
}

void AttachUpdateAndHelp(frmMain& main, HelpMenu::WebPageOpener openWebPage) {
    AttachUpdateAndHelp(UpdateControlsOf(main), std::move(openWebPage));
}

void ArmConsoleTimers(frmMain& main) {
    ArmConsoleTimers(ConsoleControlsOf(main));
}

void StopConsoleTimers(frmMain& main) {
    StopConsoleTimers(ConsoleControlsOf(main));
}

void EnableShortcutKeys(frmMain& main) {
    EnableShortcutKeys(CommandControlsOf(main));
}

void DisableShortcutKeys(frmMain& main) {
    DisableShortcutKeys(CommandControlsOf(main));
}

}  // namespace core
