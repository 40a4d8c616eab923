#pragma once
// The message texts of the global shortcut keys, in a section of the program's own: a language
// file that lacks a key shows the English.

#include "lang/texts.h"

namespace desktop::texts {

inline constexpr lang::Section kKeysSection = lang::OwnSection("ShortkeyMessages");

inline constexpr lang::Text kUnavailable{kKeysSection, "Unavailable",
                                         "Shortcut keys: Unavailable "};
inline constexpr lang::Text kUnavailableTip{
    kKeysSection, "UnavailableTip",
    "This desktop lets no program take global keys: they need an X11 session, or a Wayland "
    "session whose desktop portal offers global shortcuts."};
// Under XWayland, in place of the switch's own texts.
inline constexpr lang::Text kEnabledXOnly{kKeysSection, "EnabledXOnly",
                                          "Shortcut keys: Enabled, X programs only "};
inline constexpr lang::Text kDisabledXOnly{kKeysSection, "DisabledXOnly",
                                           "Shortcut keys: Disabled, X programs only "};
inline constexpr lang::Text kXOnlyTip{
    kKeysSection, "XOnlyTip",
    "This is a Wayland session and the program runs as an X program (XWayland): the keys reach "
    "it only while an X program has the focus, never while a Wayland program has it."};
// %1: the combinations, as "Ctrl + F1, Alt + F1".
inline constexpr lang::Text kHeldElsewhereTip{kKeysSection, "HeldElsewhereTip",
                                              "Taken by another program: %1"};
// The shortcut window's note on what switching the keys on takes from other programs.
inline constexpr lang::Text kTakenWhileOn{
    kKeysSection, "TakenWhileOn",
    "While the shortcut keys are switched on (Ctrl + Num +), every combination above is taken "
    "from all other programs: they no longer reach the program you work in. Switched off (Ctrl + "
    "Num -), only Ctrl + Num + and Ctrl + Num - are kept."};
inline constexpr lang::Text kSayTitle{kKeysSection, "SayTitle", "Shortkeys"};
// %1: the key, "Ctrl + Num 3".
inline constexpr lang::Text kSayBreaksCommand{
    kKeysSection, "SayBreaksCommand",
    "The say text of %1 holds a \";\" or a line break, which would end the say command and run "
    "the rest as a command of its own. Nothing was sent; change the text under Extra > Shortkeys "
    "> Setup."};
inline constexpr lang::Text kApplyBreaksCommand{
    kKeysSection, "ApplyBreaksCommand",
    "A say text holds a \";\" or a line break, which would end the say command and run the rest "
    "as a command of its own. Nothing was saved."};

}  // namespace desktop::texts
