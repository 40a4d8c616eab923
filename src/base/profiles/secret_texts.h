#pragma once
// The message texts of stored passwords that do not open and of a key that would be made in
// place of a lost one, with their language-file section and keys. Every window that reads or
// keeps a password shows them.

#include "lang/texts.h"

namespace base::texts::SecretMessages {

inline constexpr lang::Section kSection = lang::OwnSection("SecretMessages");
inline constexpr lang::Text kTitle{kSection, "Title", "Stored passwords"};
// %1 is the reason below.
inline constexpr lang::Text kNotOpened{
    kSection, "NotOpened",
    "A stored password could not be opened, so its field is empty: %1\r\n\r\n"
    "The password stays in its file as it is until you type a new one. Put the key file back "
    "from your backup (the program folder and the key file together make up your data) and it "
    "opens again."};
// %1 is the key file.
inline constexpr lang::Text kKeyMissing{kSection, "KeyMissing", "the key file %1 is missing."};
// %1 is the key file, %2 the system's reason.
inline constexpr lang::Text kKeyUnreadable{kSection, "KeyUnreadable",
                                           "the key file %1 could not be read (%2)."};
inline constexpr lang::Text kKeyDamaged{kSection, "KeyDamaged", "the key file %1 is damaged."};
inline constexpr lang::Text kNotItsKey{
    kSection, "NotItsKey",
    "the key file %1 is not the key that sealed it (or the stored value was changed)."};
// %1 is the key file, %2 the number of passwords.
inline constexpr lang::Text kMakeNewKey{
    kSection, "MakeNewKey",
    "The key file %1 is missing, but the program folder holds %2 password(s) sealed with a key. "
    "A new key cannot open them: only the old key file, put back from your backup, can.\r\n\r\n"
    "Make a new key now? The stored passwords stay in their files as they are; with No nothing "
    "is changed."};
// %1 is the key file, %2 the number of passwords.
inline constexpr lang::Text kKeyOpensNone{
    kSection, "KeyOpensNone",
    "The key file %1 opens none of the %2 password(s) sealed in the program folder: it is not "
    "the key that sealed them (a key file put back from another backup?). A password sealed "
    "with it now would not open with their key, and theirs not with this one.\r\n\r\n"
    "Seal the new password with this key anyway? With No nothing is changed: put the right key "
    "file back and add or save again."};

}  // namespace base::texts::SecretMessages
