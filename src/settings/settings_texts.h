#pragma once
// The message texts of the settings windows, with their language-file keys.

#include "lang/texts.h"

namespace settings::texts {

// %1 is the caption of the field.
extern const lang::Text kValueBreaksCommand;
extern const lang::Text kValueQuoteInQuoted;
extern const lang::Text kRconPasswordWord;
extern const lang::Text kValueRefusedTitle;

}  // namespace settings::texts
