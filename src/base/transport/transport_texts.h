#pragma once
// The message texts the transport shows itself, with their language-file sections and keys: the
// box of a send without a connection and the refusal of an admin's name that would add a
// command. Core's windows show them too, by these names.

#include "lang/texts.h"

namespace base::texts {

namespace StatusMessages {
inline constexpr lang::Section kSection{"StatusMessages"};
// Sending without a connection: the box's text and title.
inline constexpr lang::Text NotConnectedError{kSection, "NotConnectedError",
                                              "You are not connected to a server!"};
inline constexpr lang::Text NotConnectedError2{kSection, "NotConnectedError2", "Not connected"};
}  // namespace StatusMessages

namespace CommandLineMessages {
inline constexpr lang::Section kSection = lang::OwnSection("CommandLineMessages");
inline constexpr lang::Text kNotSentTitle{kSection, "NotSentTitle", "Not sent"};
}  // namespace CommandLineMessages

// The admin's name.
namespace ConnectMessages {
inline constexpr lang::Section kSection = lang::OwnSection("ConnectMessages");
inline constexpr lang::Text kAdminNameRefusal{
    kSection, "AdminNameRefusal",
    "The name cannot hold \";\", a line break or a control character: the server would run what "
    "follows as a command of its own."};
}  // namespace ConnectMessages

// What the server would not take as it stands, said before it goes, and the title of a box
// that tells of a command the server refused.
namespace RefusalMessages {
inline constexpr lang::Section kSection = lang::OwnSection("RefusalMessages");
inline constexpr lang::Text kRefusedTitle{kSection, "RefusedTitle", "Refused by the server"};
inline constexpr lang::Text kNotKeptTitle{kSection, "NotKeptTitle", "Not kept"};
inline constexpr lang::Text kUnansweredTitle{kSection, "UnansweredTitle",
                                             "No answer from the server"};
// %1 is the command's bytes, %2 the server's limit.
inline constexpr lang::Text kCommandTooLong{
    kSection, "CommandTooLong",
    "This makes a command of %1 bytes, but the server reads only the first %2 bytes of a "
    "command: the rest would be lost.\r\n\r\nSend it anyway?"};
inline constexpr lang::Text kCommandTooLongTitle{kSection, "CommandTooLongTitle",
                                                 "Command too long"};
// %1 lists the characters.
inline constexpr lang::Text kUncarriedCharacters{
    kSection, "UncarriedCharacters",
    "These characters reach the players as ?: %1\r\n\r\nSend it anyway?"};
inline constexpr lang::Text kUncarriedCharactersTitle{kSection, "UncarriedCharactersTitle",
                                                      "Characters the server cannot show"};
// A command the server did not take, named once: a console line, or the box of a window the
// admin waits on. %1 is the command, %2 the server's words.
inline constexpr lang::Text kRefusedLine{kSection, "RefusedLine",
                                         "Refused by the server: %1 (the server said: %2)"};
inline constexpr lang::Text kRefusedBox{kSection, "RefusedBox",
                                        "The server did not take %1.\r\n\r\nIt said: %2"};
// The cvars of one read-back the server refused alike, in one line: %1 lists them, %2 is what it
// said of the first.
inline constexpr lang::Text kRefusedCvars{
    kSection, "RefusedCvars", "Refused by the server: %1 (the server said of the first: %2)"};
// No answer to %1, asked once, and asked again.
inline constexpr lang::Text kNotAnsweredOnce{kSection, "NotAnsweredOnce",
                                             "The server did not answer %1."};
inline constexpr lang::Text kNotAnsweredAgain{
    kSection, "NotAnsweredAgain", "The server did not answer %1, also when it was asked again."};
// After no answer, where the window names nothing of its own.
inline constexpr lang::Text kNothingShownAsDone{
    kSection, "NothingShownAsDone", "It may not have taken it: nothing is shown as done."};
// The password refused in the middle of a session, said once. %1 is the server's words. The
// main window's field is read at every request, so a password typed there mends it at once.
inline constexpr lang::Text kPasswordRefused{
    kSection, "PasswordRefusedTypeIt",
    "The server no longer takes the rcon password (it said: %1). Nothing is taken until it does: "
    "type the server's rcon password into the main window's \"Rcon Password:\" field, and the "
    "next request uses it; save it in this server's profile to keep it."};
}  // namespace RefusalMessages

}  // namespace base::texts
