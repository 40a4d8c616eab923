#pragma once
// The switch of the global shortcut keys: the Tag of mnuExtraShortkeys ("1" active, "0" not),
// the check marks of its Enable and Disable items and status-bar panel 4. The menu items and
// the global shortcut keys (Ctrl with the keypad's plus or minus) call these.

namespace core {

class frmMain;

void EnableShortcutKeys(frmMain& main);
void DisableShortcutKeys(frmMain& main);

}  // namespace core
