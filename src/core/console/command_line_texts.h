#pragma once
// The message texts of the command line, with their language-file keys.

#include "lang/texts.h"

namespace core::command_line_texts {

inline constexpr char kSection[] = "CommandLineMessages";
inline constexpr lang::Text kMaskAsPassword = lang::OwnText(
    kSection, "MaskAsPassword",
    "The command was not sent: it would set the password to \"********\", the mask that the "
    "history and the console show in place of a password. Type the password itself.");
inline constexpr lang::Text kNotSentTitle = lang::OwnText(kSection, "NotSentTitle", "Not sent");

}  // namespace core::command_line_texts
