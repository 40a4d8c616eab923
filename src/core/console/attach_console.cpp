/*
 * Creates the three console parts and keeps no pointer to them: each takes main.window as its
 * QObject parent, which deletes it.
 */
#include "attach_console.h"

#include "core/console/command_line.h"
#include "core/console/console_controls.h"
#include "core/console/console_menu.h"
#include "core/console/console_timers.h"

#include "ui/form.h"

namespace core {

void AttachConsole(const ConsoleControls& main, ConsoleHooks hooks) {
    new CommandLine(main, std::move(hooks));
    new ConsoleMenu(main);
    new ConsoleTimers(main);
}

}  // namespace core
