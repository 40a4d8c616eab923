/*
 * Turns a main window into the narrow structs of controls that its attachments take, and offers
 * the attach, timer and shortcut-key calls directly on the window. Each face is built the same
 * way: what is not a plain control is named by hand, then ui::Filled adds the controls from the
 * window. The forwarding functions at the end build a face and pass it to the overload of the same
 * name that takes one. The callbacks hold a pointer to the window, so they must not be called
 * after the window is gone.
 */
#include "main_window_parts.h"

#include "core/commands/attach_commands.h"
#include "core/commands/shortcut_switch.h"
#include "core/connect/attach_connect.h"
#include "core/connect/game_table.h"
#include "core/console/attach_console.h"
#include "core/console/console_timers.h"
#include "core/join/attach_join.h"
#include "core/main/frm_main.h"
#include "core/main/line_control.h"
#include "core/main/main_status_bar.h"
#include "core/update/attach_update.h"
#include "ui/console_box.h"

// Complete types, for the controls each face is filled with.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace core {

ConnectControls ConnectControlsOf(frmMain& main) {
    // The callbacks copy this pointer, so they stay usable after the function has returned, for as
    // long as the window lives.
    frmMain* window = &main;
    // Entry i belongs to the game in row i of GameTable, so the order of the table decides the
    // order here. The array has four places, so the table must not grow past four rows without it;
    // with fewer rows the remaining entries stay null.
    std::array<QAction*, 4> gameOptionsMenus{};
    const std::span<const GameRow> games = GameTable();
    for (std::size_t i = 0; i < games.size(); ++i)
        gameOptionsMenus[i] = main.*games[i].optionsMenu;
    // The named initializers must stand in the order in which the struct declares its members, as
    // C++ requires, so a new one goes in at its declared place.
    return ui::Filled(ConnectControls{
                          .window = main,
                          .transport = main.transport(),
                          .UDPClient = main.UDPClient.get(),
                          .trayMenu = main.trayMenu(),
                          .console = main.console(),
                          .ReplyBuffer = main.ReplyBuffer(),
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
                      },
                      main);
}

// The callbacks let the console part resize, recolour and shut down the window without knowing its
// class.
ConsoleControls ConsoleControlsOf(frmMain& main) {
    frmMain* window = &main;
    return ui::Filled(
        ConsoleControls{
            .window = main,
            .transport = main.transport(),
            .trayMenu = main.trayMenu(),
            .console = main.console(),
            .ReplyBuffer = main.ReplyBuffer(),
            .tmrConsoleClear = main.tmrConsoleClear,
            .tmrConsoleStatus = main.tmrConsoleStatus,
            .setOuterSize = [window](int width,
                                     int height) { window->setOuterSize(width, height); },
            .setConsoleBackColor =
                [window](const QColor& color) { window->setConsoleBackColor(color); },
            .Shutdown = [window](bool waitForClient) { window->Shutdown(waitForClient); },
        },
        main);
}

// The shortcut keys are fetched through a callback and not read here, so a face kept since the
// attachment still gets what the window returns at the time of the switch.
CommandControls CommandControlsOf(frmMain& main) {
    frmMain* window = &main;
    return ui::Filled(
        CommandControls{
            .window = main,
            .transport = main.transport(),
            .ReplyBuffer = main.ReplyBuffer(),
            .shortcutKeys = [window] { return window->shortcutKeys(); },
        },
        main);
}

JoinControls JoinControlsOf(frmMain& main) {
    frmMain* window = &main;
    return ui::Filled(
        JoinControls{
            .window = main,
            .transport = main.transport(),
            .hideToTray = [window] { window->hideToTray(); },
        },
        main);
}

UpdateControls UpdateControlsOf(frmMain& main) {
    frmMain* window = &main;
    return ui::Filled(
        UpdateControls{
            .window = main,
            .trayMenu = main.trayMenu(),
            .tmrCheckUpdate = main.tmrCheckUpdate,
            .tmrCheckUpdateFlash = main.tmrCheckUpdateFlash,
            .UpdateBlinkState = main.UpdateBlinkState,
            .Shutdown = [window](bool waitForClient) { window->Shutdown(waitForClient); },
        },
        main);
}

// Passes no window: the profile's name travels back through setCurrentProfile, which is the one
// call into the window named here.
ProfileControls ProfileControlsOfMain(frmMain& main) {
    frmMain* window = &main;
    return ui::Filled(
        ProfileControls{
            .tmrCOS = main.tmrCOS,
            .setCurrentProfile =
                [window](const QString& profile) { window->setCurrentProfile(profile); },
        },
        main);
}

ConnectSequence& AttachConnect(frmMain& main) {
    // The argument is a ConnectControls, so this picks the overload for the face and does not call
    // itself. The other forwarding functions below work the same way.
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
    // Builds a new face for each call, so nothing has to be kept between arming and stopping. The
    // ArmConsoleTimers callback of the connect face also ends up here.
    ArmConsoleTimers(ConsoleControlsOf(main));
}

void StopConsoleTimers(frmMain& main) {
    StopConsoleTimers(ConsoleControlsOf(main));
}

void EnableShortcutKeys(frmMain& main) {
    // Runs the same switch as the menu item, which calls the CommandControls overload with the
    // face it kept.
    EnableShortcutKeys(CommandControlsOf(main));
}

void DisableShortcutKeys(frmMain& main) {
    DisableShortcutKeys(CommandControlsOf(main));
}

}  // namespace core
