#pragma once
// The message texts of Join game, with their language-file keys.

#include "lang/texts.h"

namespace core::join_texts {

inline constexpr char kSection[] = "JoinMessages";
inline constexpr lang::Text kTitle = lang::OwnText(kSection, "JoinTitle", "Join game");
// %1 is the client program, %2 the name of the value below.
inline constexpr lang::Text kUnsafeValue = lang::OwnText(
    kSection, "UnsafeValue",
    "%1 was not started: the %2 holds a blank, \"+\", \";\", a double quote or a control "
    "character, and the game would run what follows as commands of its own.");
inline constexpr lang::Text kAddress = lang::OwnText(kSection, "ValueAddress", "server address");
inline constexpr lang::Text kPort = lang::OwnText(kSection, "ValuePort", "port");
inline constexpr lang::Text kGamePassword =
    lang::OwnText(kSection, "ValueGamePassword", "game password");
inline constexpr lang::Text kPrivatePassword =
    lang::OwnText(kSection, "ValuePrivatePassword", "private-slot password");
inline constexpr lang::Text kRconPassword =
    lang::OwnText(kSection, "ValueRconPassword", "rcon password");
// %1 is the client program, %2 its full path.
inline constexpr lang::Text kClientMissing =
    lang::OwnText(kSection, "ClientMissing", "%1 was not found:\r\n%2");
inline constexpr lang::Text kClientFailed =
    lang::OwnText(kSection, "ClientFailed", "%1 could not be started:\r\n%2");

}  // namespace core::join_texts
