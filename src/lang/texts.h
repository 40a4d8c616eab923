#pragma once
// The vocabulary of message texts: every text is a Text (its language-file section and key, and
// the built-in English), declared in the texts header of the subsystem that shows it. This
// header holds the kinds, the look-up, and the texts that more than one subsystem shows.

#include "lang/lang_text.h"

namespace lang {

// A section of the language files.
struct Section {
    const char* name;
    // A section the program added of its own: language files made before it lack it, or keys of
    // it, and an empty box would not tell the admin why nothing happened, so a missing key gives
    // the English text. The sections every language file carries keep the rule that
    // a missing key gives an empty text.
    bool own = false;
};

// A section of the program's own texts (Section::own).
constexpr Section OwnSection(const char* name) {
    return {name, true};
}

struct Text {
    const Section& section;
    const char* key;
    const char* english;
};

// The text in the chosen language (LangText): the English one, or the language file's value.
QString Tr(const platform::ProgramFolder& folder, const Text& text);
// For a procedure that shows several texts: the language was read once for all of them.
QString Tr(const LangTexts& texts, const Text& text);

// The words of the server windows' title labels, shown by the settings and the maps windows.
namespace General {
inline constexpr Section kSection{"General"};
inline constexpr Text General{kSection, "General", "General"};
inline constexpr Text Settings{kSection, "Settings", "Settings"};
inline constexpr Text Maps{kSection, "Maps", "Maps"};
inline constexpr Text Gametype{kSection, "Gametype", "Gametype"};
}  // namespace General

// What the windows that read values from the server say of those they could not read.
namespace ReadBack {
inline constexpr Section kSection = OwnSection("ReadBackMessages");
// Followed by the names, separated by commas: one console line at the end of a read-back.
inline constexpr Text kNotReadFromServer{kSection, "NotReadFromServer",
                                         "Not read from the server: "};
}  // namespace ReadBack

// What the transport says of requests the server never saw or never answered.
namespace Requests {
inline constexpr Section kSection = OwnSection("RequestMessages");
// Followed by the commands, separated by commas: one console line for a command, or for a run
// (a batch, a set-up) at its end.
inline constexpr Text kNotAnswered{kSection, "NotAnswered", "The server did not answer: "};
// Between kNotAnswered and a run's commands: how many of how many it asked.
inline constexpr Text kOfRun{kSection, "OfRun", "%1 of %2, "};
// Followed by the command: the socket did not take the datagram.
inline constexpr Text kNotSent{kSection, "NotSent", "Not sent (the network refused it): "};
// Followed by the command: its second try, after the first got no datagram back. It stands in
// for the echo, so the console shows each request the admin made once.
inline constexpr Text kSentAgain{kSection, "SentAgain", "No answer yet, sent again: "};
}  // namespace Requests

}  // namespace lang
