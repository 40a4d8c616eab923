#pragma once
// The global shortcut keys: every combination with what it does, whether the on/off switch
// gates it, and its command per game.

#include "platform/global_keys.h"

#include <QString>

#include <span>

namespace desktop {

enum class ShortcutAction {
    SwitchOn,   // the Enable item of Extra > Shortkeys
    SwitchOff,  // the Disable item
    ShowMainWindow,
    HideMainWindow,
    Command,  // the row's command for the game, with its announcement when it has one
    SayTime,
    Promote,
    Say,  // the stored say text `say` (1 to 3)
    ShowIngame,
};

struct ShortcutRow {
    platform::KeyCombo combo;
    bool gated;
    ShortcutAction action;
    // The command by GameTag: "cod4" takes cod4, "cod2" takes cod2, and every other tag (and a
    // game without a command of its own) the last, other.
    const char* cod4 = nullptr;
    const char* cod2 = nullptr;
    const char* other = nullptr;
    // Sent with SendCommandWithMessage and this text; none: SendCommand alone.
    const char* announcement = nullptr;
    int say = 0;
};

// In the order the keys are judged.
std::span<const ShortcutRow> ShortcutRows();

// The row's command for the game that GameTag names.
QString RowCommand(const ShortcutRow& row, const QString& gameTag);

}  // namespace desktop
