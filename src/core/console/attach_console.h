#pragma once
// The console's part of the main window: the command line, the Clear button, the Console menu
// and the two console timers, attached to a main window that has been constructed.

#include "core/console/console_hooks.h"

namespace core {

struct ConsoleControls;

// The parts live as children of the window and go with it. Attach once per window.
void AttachConsole(const ConsoleControls& main, ConsoleHooks hooks);

}  // namespace core
