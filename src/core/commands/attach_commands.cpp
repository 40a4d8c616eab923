#include "attach_commands.h"

#include "core/commands/companion_program.h"
#include "core/commands/server_commands.h"
#include "core/commands/shortcut_switch.h"
#include "core/commands/window_launcher.h"
#include "core/main/frm_main.h"

#include <QAction>

namespace core {

void AttachCommands(frmMain& main) {
    new ServerCommands(main);
    new WindowLauncher(main);
    frmMain* window = &main;
    QObject::connect(main.mnuExtraShortkeysEnable, &QAction::triggered, window,
                     [window] { EnableShortcutKeys(*window); });
    QObject::connect(main.mnuExtraShortkeysDisable, &QAction::triggered, window,
                     [window] { DisableShortcutKeys(*window); });
    QObject::connect(main.mnuExtraServerStatus, &QAction::triggered, window, [window] {
        StartCompanionProgram(window->services(), QStringLiteral("Server Status.exe"));
    });
}

}  // namespace core
