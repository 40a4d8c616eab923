/*
 * Lists the global key combinations with the action each stands for, and works out the command
 * text a row sends for a given game. The rows live in constant static storage, so the view from
 * ShortcutRows, and references to rows taken from it, stay valid for the whole run. RowCommand has
 * text to give for the Command rows; the other actions carry none.
 */
#include "shortcut_table.h"

namespace desktop {

namespace {

using platform::Alt;
using platform::Ctrl;
using platform::Key;
using A = ShortcutAction;

// Fields are filled by position, which is why the Say rows need four nullptr before their number.
// A null under cod4 or cod2 sends that game to the last command: Ctrl + F9 gives
// "scr_game_spectatetype 2" for cod4 but "scr_freelook 1" for cod2. On cod4 the F9 and F10 keys
// share one setting, so Ctrl + F10 after Ctrl + F9 replaces the 2 by 1, and both Alt keys send the
// same 0.
constexpr ShortcutRow kRows[] = {
    {{Ctrl, Key::NumAdd}, false, A::SwitchOn},
    {{Ctrl, Key::NumSubtract}, false, A::SwitchOff},
    {{Ctrl, Key::PageUp}, false, A::ShowMainWindow},
    {{Ctrl, Key::PageDown}, false, A::HideMainWindow},
    {{Ctrl, Key::Num0}, true, A::Command, nullptr, nullptr, "map_restart", "Map restart"},
    {{Ctrl, Key::Num1}, true, A::Command, nullptr, nullptr, "fast_restart"},
    {{Ctrl, Key::NumDecimal}, true, A::Command, nullptr, nullptr, "map_rotate", "Next map"},
    {{Ctrl, Key::F1}, true, A::Command, nullptr, nullptr, "g_allowvote 1", "Vote set to ON"},
    {{Alt, Key::F1}, true, A::Command, nullptr, nullptr, "g_allowvote 0", "Vote set to OFF"},
    {{Ctrl, Key::F2},
     true,
     A::Command,
     "scr_game_allowkillcam 1",
     "scr_killcam 1",
     "setkillcam 1",
     "Killcam set to ON"},
    {{Alt, Key::F2},
     true,
     A::Command,
     "scr_game_allowkillcam 0",
     "scr_killcam 0",
     "setkillcam 0",
     "Killcam set to OFF"},
    {{Ctrl, Key::F5},
     true,
     A::Command,
     "scr_team_fftype 1",
     "scr_friendlyfire 1",
     "setfriendlyfire 1",
     "Friendlyfire set to ON"},
    {{Ctrl, Key::F6},
     true,
     A::Command,
     "scr_team_fftype 0",
     "scr_friendlyfire 0",
     "setfriendlyfire 0",
     "Friendlyfire set to OFF"},
    {{Ctrl, Key::F7},
     true,
     A::Command,
     "scr_team_fftype 2",
     "scr_friendlyfire 2",
     "setfriendlyfire 2",
     "Friendlyfire set to REFLECT"},
    {{Ctrl, Key::F8},
     true,
     A::Command,
     "scr_team_fftype 3",
     "scr_friendlyfire 3",
     "setfriendlyfire 3",
     "Friendlyfire set to SHARED"},
    {{Ctrl, Key::F3},
     true,
     A::Command,
     nullptr,
     nullptr,
     "scr_drawfriend 1",
     "Draw Friend (Team Icons) set to ON"},
    {{Alt, Key::F3},
     true,
     A::Command,
     nullptr,
     nullptr,
     "scr_drawfriend 0",
     "Draw Friend (Team Icons) set to OFF"},
    {{Ctrl, Key::End}, true, A::SayTime},
    {{Ctrl, Key::Home}, true, A::Command, nullptr, nullptr, "pb_sv_getss"},
    {{Ctrl, Key::Delete}, true, A::Promote},
    {{Ctrl, Key::F9},
     true,
     A::Command,
     "scr_game_spectatetype 2",
     nullptr,
     "scr_freelook 1",
     "Free Look set to ON"},
    {{Alt, Key::F9},
     true,
     A::Command,
     "scr_game_spectatetype 0",
     nullptr,
     "scr_freelook 0",
     "Free Look set to OFF"},
    {{Ctrl, Key::F10},
     true,
     A::Command,
     "scr_game_spectatetype 1",
     nullptr,
     "scr_spectateenemy 1",
     "Enemy Spectate set to ON"},
    {{Alt, Key::F10},
     true,
     A::Command,
     "scr_game_spectatetype 0",
     nullptr,
     "scr_spectateenemy 0",
     "Enemy Spectate set to OFF"},
    {{Ctrl, Key::F11},
     true,
     A::Command,
     nullptr,
     nullptr,
     "scr_teambalance 1",
     "Auto-TeamBalance set to ON"},
    {{Alt, Key::F11},
     true,
     A::Command,
     nullptr,
     nullptr,
     "scr_teambalance 0",
     "Auto-TeamBalance set to OFF"},
    {{Ctrl, Key::Num3}, true, A::Say, nullptr, nullptr, nullptr, nullptr, 1},
    {{Ctrl, Key::Num6}, true, A::Say, nullptr, nullptr, nullptr, nullptr, 2},
    {{Ctrl, Key::Num9}, true, A::Say, nullptr, nullptr, nullptr, nullptr, 3},
    {{Ctrl, Key::NumMultiply}, false, A::ShowIngame},
    // The key list shows the automatic PunkBuster screenshots on Insert; the PunkBuster
    // window's switch sends the same.
    {{Ctrl, Key::Insert}, true, A::Command, nullptr, nullptr, "PB_SV_AutoSs 1"},
    {{Alt, Key::Insert}, true, A::Command, nullptr, nullptr, "PB_SV_AutoSs 0"},
};

}  // namespace

// The span follows the order of the table, so moving a row changes the order callers see.
std::span<const ShortcutRow> ShortcutRows() {
    return kRows;
}

// The tag is compared case-sensitively: "COD4" counts as any other tag.
QString RowCommand(const ShortcutRow& row, const QString& gameTag) {
    // Starts from the fallback and replaces it only when the tag matches and the row has a command
    // for it, so a null entry is never chosen over other.
    const char* command = row.other;
    if (gameTag == QLatin1String("cod4") && row.cod4)
        command = row.cod4;
    else if (gameTag == QLatin1String("cod2") && row.cod2)
        command = row.cod2;
    // A row without any command, such as SayTime, leaves the pointer null here, which
    // QLatin1String turns into an empty string.
    return QLatin1String(command);
}

}  // namespace desktop
