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

}  // namespace base::texts
