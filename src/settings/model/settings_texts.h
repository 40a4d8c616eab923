#pragma once
// The message texts of the settings windows, with their language-file sections and keys: the
// sections the language files have always carried, then the program's own (the words of the
// title labels are lang::General).

#include "lang/texts.h"

namespace settings::texts {

namespace frmDialogGeneral {
inline constexpr lang::Section kSection{"frmDialogGeneral"};
inline constexpr lang::Text KillserverWarning{kSection, "KillserverWarning",
                                              "Are you sure you want to shut down the server?"};
}  // namespace frmDialogGeneral

// The tab captions of the Call of Duty 4 settings window.
namespace frmDialogCoD4 {
inline constexpr lang::Section kSection{"frmDialogCoD4"};
inline constexpr lang::Text tabGeneral{kSection, "tabGeneral", "General"};
inline constexpr lang::Text tabSpecials{kSection, "tabSpecials", "Specials"};
inline constexpr lang::Text tabWeapons{kSection, "tabWeapons", "Weapons"};
inline constexpr lang::Text tabVoiceChat{kSection, "tabVoiceChat", "Voice Chat"};
inline constexpr lang::Text tabClientSettings{kSection, "tabClientSettings", "Client Settings"};
}  // namespace frmDialogCoD4

inline constexpr lang::Section kSection = lang::OwnSection("SettingsMessages");
// %1 is the caption of the field.
inline constexpr lang::Text kValueBreaksCommand{
    kSection, "ValueBreaksCommand",
    "The value of \"%1\" was not sent: a line break or \";\" in it would make the server run "
    "another command."};
inline constexpr lang::Text kValueQuoteInQuoted{
    kSection, "ValueQuoteInQuoted",
    "The value of \"%1\" was not sent: a double quote in it would end the value early and make "
    "the server read the rest as something else."};
inline constexpr lang::Text kRconPasswordWord{
    kSection, "RconPasswordWord",
    "The value of \"%1\" was not sent: the server would take only the part before the first "
    "blank or double quote as the rcon password, and you would be locked out."};
inline constexpr lang::Text kKillserverTitle{kSection, "KillserverTitle", "Killserver!"};
// The read-back's bar while another window's read-back runs.
inline constexpr lang::Text kWaitingForRetrieve{kSection, "WaitingForRetrieve",
                                                "Waiting for another window's read-back"};
// A value box whose value the read-back could not read.
inline constexpr lang::Text kNotRead{kSection, "NotRead", "(not read)"};
// Set beside a box that shows "(not read)" and was left empty; %1 is the cvar.
inline constexpr lang::Text kSetEmptyValue{kSection, "SetEmptyValue", "Set %1 to an empty value?"};
inline constexpr lang::Text kSetEmptyValueTitle{kSection, "SetEmptyValueTitle", "Empty value"};
// A read-back the server stopped taking ended there (the door names the refused password).
inline constexpr lang::Text kRetrieveStopped{
    kSection, "RetrieveStopped",
    "The read-back stopped there: the settings show what they showed before it."};

}  // namespace settings::texts
