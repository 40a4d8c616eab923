#pragma once
// The program's own message texts of the player-administration windows, with their language-file
// keys. The texts the windows had from the start live in lang/texts.h under the window's section.

#include "lang/texts.h"

namespace admin::texts {

inline constexpr char kSection[] = "AdminMessages";

inline constexpr lang::Text kSelectPlayer =
    lang::OwnText(kSection, "SelectPlayer", "Select a player first.");
inline constexpr lang::Text kSelectPlayerTitle =
    lang::OwnText(kSection, "SelectPlayerTitle", "Select player...");
inline constexpr lang::Text kNoName = lang::OwnText(
    kSection, "NoName",
    "This player has no name to give the server. Use one of the client number buttons.");
// %1 is the name.
inline constexpr lang::Text kNameBreaksCommand = lang::OwnText(
    kSection, "NameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command. Use one of the client number buttons.");
inline constexpr lang::Text kBadClientNumber = lang::OwnText(
    kSection, "BadClientNumber", "The client number \"%1\" was not sent: it is not a number.");
// %1 is the address.
inline constexpr lang::Text kNotIPv4Address =
    lang::OwnText(kSection, "NotIPv4Address",
                  "The address \"%1\" was not sent: the IP ban takes a dotted IPv4 address.");
inline constexpr lang::Text kReasonBreaksCommand = lang::OwnText(
    kSection, "ReasonBreaksCommand",
    "Nothing was sent: a line break or \";\" in the reason would make the server run another "
    "command.");
inline constexpr lang::Text kBanTimeBreaksCommand = lang::OwnText(
    kSection, "BanTimeBreaksCommand",
    "The ban time was not sent: a line break or \";\" in it would make the server run another "
    "command.");
// %1 is the name.
inline constexpr lang::Text kUnbanNameBreaksCommand = lang::OwnText(
    kSection, "UnbanNameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command.");
inline constexpr lang::Text kAllIsNoName = lang::OwnText(
    kSection, "AllIsNoName",
    "The name \"%1\" was not sent: the server reads it as every player on the server.");
// For a command that takes the name alone, with no client number to fall back on.
inline constexpr const lang::Text& kNameBreaksTheCommand = kUnbanNameBreaksCommand;
// The say lines and private messages of the communication panel and the in-game window.
inline constexpr lang::Text kTextBreaksCommand = lang::OwnText(
    kSection, "TextBreaksCommand",
    "Nothing was sent: a \";\" or a line break in the text would make the server run the rest "
    "of it as a command.");
inline constexpr lang::Text kQuoteInMessage = lang::OwnText(
    kSection, "QuoteInMessage",
    "Nothing was sent: a double quote in the text would end the private message early.");
// The PunkBuster window. %1 is the text that was not sent.
inline constexpr lang::Text kNoPunkBusterTarget =
    lang::OwnText(kSection, "NoPunkBusterTarget", "Type the player's name or slot number first.");
inline constexpr lang::Text kPunkBusterNameBreaksCommand = lang::OwnText(
    kSection, "PunkBusterNameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command. Type the player's slot number instead.");
inline constexpr lang::Text kReasonNotSent = lang::OwnText(
    kSection, "ReasonNotSent",
    "The reason \"%1\" was not sent: a double quote, \";\", a line break or a control character "
    "in it would change the command.");
inline constexpr lang::Text kValueNotSent = lang::OwnText(
    kSection, "ValueNotSent",
    "The value \"%1\" was not sent: a double quote, \";\" or a line break in it would change the "
    "command.");
inline constexpr lang::Text kNotAGuid = lang::OwnText(
    kSection, "NotAGuid",
    "The GUID \"%1\" was not sent: a GUID is made of the digits 0 to 9 and the letters a to f.");
inline constexpr lang::Text kGuidBanAddress = lang::OwnText(
    kSection, "GuidBanAddress",
    "The address \"%1\" was not sent: type a dotted IPv4 address, or ??? when you don't know it.");
inline constexpr lang::Text kNotAListNumber = lang::OwnText(
    kSection, "NotAListNumber", "The number \"%1\" was not sent: type its digits only.");
inline constexpr lang::Text kNotSentTitle = lang::OwnText(kSection, "NotSentTitle", "Not sent");

// The Messaging Center. %1 is the time as typed.
inline constexpr lang::Text kTimeNotANumber = lang::OwnText(
    kSection, "TimeNotANumber", "The time \"%1\" is not a number of seconds. Nothing was added.");
inline constexpr lang::Text kTimeBelowOneSecond = lang::OwnText(
    kSection, "TimeBelowOneSecond",
    "Don't add a time lower than 1 second: the server drops lines that come closer together.");
inline constexpr lang::Text kMessageBreaksSayLine = lang::OwnText(
    kSection, "MessageBreaksSayLine",
    "The message was not added: a double quote, \";\" or a line break in it would end the say "
    "line and make the server run the rest as a command.");
// %1 is the message's place in the list, %2 its time.
inline constexpr lang::Text kRotationBadTime = lang::OwnText(
    kSection, "RotationBadTime",
    "The rotation was not started: the time \"%2\" of message %1 is not a number of 1 to 65 "
    "seconds. Remove it from the list.");
inline constexpr lang::Text kRotationBadMessage = lang::OwnText(
    kSection, "RotationBadMessage",
    "The rotation was not started: message %1 holds a double quote, \";\" or a line break, which "
    "would end its say line and make the server run the rest as a command. Remove it from the "
    "list.");
// %1 is the name as typed.
inline constexpr lang::Text kListNameNotPlain = lang::OwnText(
    kSection, "ListNameNotPlain",
    "The list was not saved: \"%1\" is not a plain file name. Give a name without a folder and "
    "without \"..\".");

// The War Center. %1 is the field's text.
inline constexpr lang::Text kWarValueBreaksCommand = lang::OwnText(
    kSection, "WarValueBreaksCommand",
    "Nothing was sent: a double quote, \";\" or a line break in \"%1\" would end its command and "
    "make the server run the rest.");
// %1 is the step, %2 the field's text.
inline constexpr lang::Text kWarStoppedAtStep = lang::OwnText(
    kSection, "WarStoppedAtStep",
    "The set-up stopped at step %1: a double quote, \";\" or a line break in \"%2\" would end "
    "its command and make the server run the rest.");

// The Config Executer. %1 is the file's name.
inline constexpr lang::Text kConfigNameBreaksCommand = lang::OwnText(
    kSection, "ConfigNameBreaksCommand",
    "The config \"%1\" was not executed: a double quote, \";\" or a control character in its name "
    "would change the command.");

}  // namespace admin::texts
