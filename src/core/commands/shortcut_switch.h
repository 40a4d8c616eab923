#pragma once
// The switch of the global shortcut keys: the Tag of mnuExtraShortkeys ("1" active, "0" not),
// the check marks of its Enable and Disable items and status-bar panel 4. The menu items and
// the global shortcut keys (Ctrl with the keypad's plus or minus) call these.

namespace core {

struct CommandControls;

void EnableShortcutKeys(const CommandControls& main);
void DisableShortcutKeys(const CommandControls& main);

}  // namespace core
