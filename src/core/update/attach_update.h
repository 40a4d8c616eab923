#pragma once
// The update check, the update notice and the Help menu, attached to a constructed main window.

#include "core/update/help_menu.h"

namespace core {

struct UpdateControls;

// The parts live as children of the window and go with it. Attach once per window; web pages
// open in the desktop's browser unless a test gives its own opener.
void AttachUpdateAndHelp(const UpdateControls& main, HelpMenu::WebPageOpener openWebPage = {});

}  // namespace core
