/*
 * Defines the texts that tell the admin why a typed value was held back, each with its
 * language-file section, key and English wording. The three messages each explain one kind of
 * problem and take one argument; the title takes none and fits them all.
 */
#include "settings_texts.h"

namespace settings::texts {

const lang::Text kValueBreaksCommand = lang::OwnText(
    "SettingsMessages", "ValueBreaksCommand",
    "The value of \"%1\" was not sent: a line break or \";\" in it would make the server run "
    "another command.");
const lang::Text kValueQuoteInQuoted = lang::OwnText(
    "SettingsMessages", "ValueQuoteInQuoted",
    "The value of \"%1\" was not sent: a double quote in it would end the value early and make "
    "the server read the rest as something else.");
const lang::Text kRconPasswordWord = lang::OwnText(
    "SettingsMessages", "RconPasswordWord",
    "The value of \"%1\" was not sent: the server would take only the part before the first "
    "blank or double quote as the rcon password, and you would be locked out.");
const lang::Text kValueRefusedTitle =
    lang::OwnText("SettingsMessages", "ValueRefusedTitle", "Value not sent");

}  // namespace settings::texts
