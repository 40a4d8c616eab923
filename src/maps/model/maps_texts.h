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
// What a load's read the server did not answer leaves shown (the door names the query and
// whether it was asked again).
inline constexpr lang::Text kRotationShowsNothing{
    kSection, "RotationShowsNothing",
    "No map rotation from the server: the box shows nothing read."};
inline constexpr lang::Text kCurrentMapNotShown{
    kSection, "CurrentMapNotShown",
    "No current map from the server: the picture shows no map read."};
inline constexpr lang::Text kMapListShowsNothing{
    kSection, "MapListShowsNothing", "No list of the server's maps: the list shows nothing read."};
inline constexpr lang::Text kRotationBreaksCommand{
    kSection, "RotationBreaksCommand",
    "The map rotation was not sent: a line break or \";\" in it would make the server run "
    "another command."};
inline constexpr lang::Text kRotationQuote{
    kSection, "RotationQuote",
    "The map rotation was not sent: a double quote in it would end the rotation early and make "
    "the server read the rest as something else."};
// %1: the command's length in bytes, %2: the most the server reads.
inline constexpr lang::Text kRotationTooLong{
    kSection, "RotationTooLong",
    "The map rotation makes a command of %1 bytes, but the server reads only the first %2 bytes "
    "of a command: the rest of the rotation would be lost and its last entry cut.\r\n\r\n"
    "Send it anyway?"};
inline constexpr lang::Text kRotationTooLongTitle{kSection, "RotationTooLongTitle",
                                                  "Map rotation too long"};

}  // namespace maps::texts
