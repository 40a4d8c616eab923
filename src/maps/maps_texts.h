#pragma once
// The message texts of the maps and gametype windows, with their language-file section and keys
// (the words of their title labels are lang::General).

#include "lang/texts.h"

namespace maps::texts {

inline constexpr lang::Section kSection = lang::OwnSection("MapsMessages");
// %1 is the caption of the row.
inline constexpr lang::Text kLimitBreaksCommand{
    kSection, "LimitBreaksCommand",
    "The value of \"%1\" was not sent: a line break or \";\" in it would make the server run "
    "another command."};
inline constexpr lang::Text kRotationBreaksCommand{
    kSection, "RotationBreaksCommand",
    "The map rotation was not sent: a line break or \";\" in it would make the server run "
    "another command."};
inline constexpr lang::Text kRotationQuote{
    kSection, "RotationQuote",
    "The map rotation was not sent: a double quote in it would end the rotation early and make "
    "the server read the rest as something else."};
inline constexpr lang::Text kNotSentTitle{kSection, "NotSentTitle", "Not sent"};

}  // namespace maps::texts
