#pragma once
// The message texts of the maps and gametype windows, with their language-file keys.

#include "lang/texts.h"

namespace maps::texts {

inline constexpr char kSection[] = "MapsMessages";
// %1 is the caption of the row.
inline constexpr lang::Text kLimitBreaksCommand = lang::OwnText(
    kSection, "LimitBreaksCommand",
    "The value of \"%1\" was not sent: a line break or \";\" in it would make the server run "
    "another command.");
inline constexpr lang::Text kRotationBreaksCommand = lang::OwnText(
    kSection, "RotationBreaksCommand",
    "The map rotation was not sent: a line break or \";\" in it would make the server run "
    "another command.");
inline constexpr lang::Text kRotationQuote = lang::OwnText(
    kSection, "RotationQuote",
    "The map rotation was not sent: a double quote in it would end the rotation early and make "
    "the server read the rest as something else.");
inline constexpr lang::Text kNotSentTitle = lang::OwnText(kSection, "NotSentTitle", "Not sent");

}  // namespace maps::texts
