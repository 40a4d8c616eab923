#pragma once
// The Call of Duty 4 server settings window: its table on the engine, nothing more.

#include "settings/settings_window.h"

namespace settings {

class frmDialogCoD4 : public SettingsWindow {
public:
    frmDialogCoD4(platform::Services& services, ui::Forms& forms, ServerLink& link);
};

}  // namespace settings
