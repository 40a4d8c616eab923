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
    "This desktop lets no program take global keys (they need an X11 session)."};
// %1: the combinations, as "Ctrl + F1, Alt + F1".
inline constexpr lang::Text kHeldElsewhereTip{kKeysSection, "HeldElsewhereTip",
                                              "Taken by another program: %1"};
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
