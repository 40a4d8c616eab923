#include "attach_console.h"

#include "core/console/command_line.h"
#include "core/console/console_menu.h"
#include "core/console/console_timers.h"

namespace core {

void AttachConsole(frmMain& main, ConsoleHooks hooks) {
    new CommandLine(main, std::move(hooks));
    new ConsoleMenu(main);
    new ConsoleTimers(main);
}

}  // namespace core
