/*
 * Fills the structs through which other code works on the main window without its class. What is
 * not a control is named in the initialiser, and ui::Filled then adds the controls from the same
 * window. The functions handed over keep a pointer to that window, so they must not be called once
 * it is gone.
 */
#include "main_window_faces.h"

#include "core/assembly/main_window_parts.h"
#include "core/connect/disconnect.h"
#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"

// Complete types, for the controls each face is filled with.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

admin::CommunicationControls CommunicationControlsOf(core::frmMain& main) {
    // Starts from an empty struct, as this face gets nothing here beyond what ui::Filled puts in.
    return ui::Filled(admin::CommunicationControls{}, main);
}

TrayWindowControls TrayWindowControlsOf(core::frmMain& main) {
    // The lambdas copy this pointer, so they still work after this function has returned.
    core::frmMain* window = &main;
    return ui::Filled(TrayWindowControls{
                          .window = main,
                          .transport = main.transport(),
                          .hideOrMinimise = [window] { window->hideOrMinimise(); },
                          .showFromTray = [window](bool restore) { window->showFromTray(restore); },
                      },
                      main);
}

KeysWindowControls KeysWindowControlsOf(core::frmMain& main) {
    core::frmMain* window = &main;
    // The tray menu is bound by reference here, so it must exist before this call. Designated
    // initialisers have to follow the order of the struct's fields.
    return ui::Filled(KeysWindowControls{
                          .window = main,
                          .transport = main.transport(),
                          .trayMenu = main.trayMenu(),
                          .EnableShortcutKeys = [window] { core::EnableShortcutKeys(*window); },
                          .DisableShortcutKeys = [window] { core::DisableShortcutKeys(*window); },
                          .hideOrMinimise = [window] { window->hideOrMinimise(); },
                          .showFromTray = [window](bool restore) { window->showFromTray(restore); },
                      },
                      main);
}

ChatWindowControls ChatWindowControlsOf(core::frmMain& main) {
    core::frmMain* window = &main;
    // The profile and the connect controls are fetched anew at each call of their lambdas, while
    // the transport and the timer are handed over once, here.
    return ui::Filled(
        ChatWindowControls{
            .window = main,
            .transport = main.transport(),
            .tmrIngameChat = main.tmrIngameChat,
            .CurrentProfile = [window] { return window->CurrentProfile(); },
            .endUconClient = [window] { core::EndUconClient(core::ConnectControlsOf(*window)); },
        },
        main);
}

}  // namespace app
