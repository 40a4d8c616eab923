/*
 * Creates the two objects that serve the command and window-opening controls, then connects the
 * shortcut-key items and the Server Status item directly.
 */
#include "attach_commands.h"

#include "core/commands/command_controls.h"
#include "core/commands/companion_program.h"
#include "core/commands/server_commands.h"
#include "core/commands/shortcut_switch.h"
#include "core/commands/window_launcher.h"
#include "ui/form.h"

#include <QAction>

namespace core {

void AttachCommands(const CommandControls& main) {
    // No pointer is kept because each object makes itself a child of the window.
    new ServerCommands(main);
    new WindowLauncher(main);
    ui::Form* window = &main.window;
    // The handlers capture the face by copy, since the caller may pass a temporary that is gone
    // before the first click.
    QObject::connect(main.mnuExtraShortkeysEnable, &QAction::triggered, window,
                     [main] { EnableShortcutKeys(main); });
    QObject::connect(main.mnuExtraShortkeysDisable, &QAction::triggered, window,
                     [main] { DisableShortcutKeys(main); });
    QObject::connect(main.mnuExtraServerStatus, &QAction::triggered, window, [window] {
        StartCompanionProgram(window->services(), QStringLiteral("Server Status.exe"));
    });
}

}  // namespace core
