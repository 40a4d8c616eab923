#pragma once
// Every key of the two settings files, as one typed table: the file it lives in (the global
// Preferences.ini or the loaded profile's own), its section and name, the form of its value, how
// its readers test it when it is a flag, and what a new profile starts with. Readers and writers
// name a key by its constant here, never by section and key texts of their own.

#include <QString>

#include <span>

namespace catalogue {

enum class Scope { Global, Profile };

enum class Form {
    Flag,     // "1" or "0", a check box
    Seconds,  // whole seconds; a timer interval is the text with "000" appended
    Colour,   // decimal text of a 24-bit colour, red in the low byte
    Folder,   // a full folder path, or empty for not set
    Number,   // decimal text a reader takes as a number (sizes in twips)
    Text,     // as typed
    Secret,   // a password: sealed at rest, plain only in memory
};

// How the readers of a flag take its text.
enum class FlagTest {
    None,          // not a flag
    Text,          // on when the text is "1"
    Number,        // on when the text reads as the number 1
    NumberOrNone,  // on when the number 1, or when the text is no number at all
    AnyButZero,    // on unless the text reads as the number 0
};

struct PrefKey {
    Scope scope;
    const char* section;
    const char* key;
    Form form;
    FlagTest test = FlagTest::None;
    // What a profile gets in its file when it is added; null: the key is not written then.
    const char* profileDefault = nullptr;

    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// Whether a flag's stored text counts as on for the key's readers. A key that is no flag is off.
bool FlagOn(const PrefKey& key, const QString& stored);
// A flag as the preferences window shows it: the stored text as a number, 0 unchecked, 1 checked,
// 2 greyed; anything else unchecked.
int CheckState(const QString& stored);

namespace keys {

// Preferences.ini
inline constexpr PrefKey Lang{Scope::Global, "Settings", "Lang", Form::Text};
inline constexpr PrefKey ConnectOnSelect{Scope::Global, "Settings", "ConnectOnSelect", Form::Flag,
                                         FlagTest::NumberOrNone};
inline constexpr PrefKey MainCloseButtonFunction{
    Scope::Global, "Settings", "MainCloseButtonFunction", Form::Flag, FlagTest::AnyButZero};
inline constexpr PrefKey DontShowProfilesOnStartup{
    Scope::Global, "Settings", "DontShowProfilesOnStartup", Form::Flag, FlagTest::Text};
inline constexpr PrefKey CheckForUpdate{Scope::Global, "Settings", "CheckForUpdate", Form::Flag,
                                        FlagTest::Number};
inline constexpr PrefKey FirstTimeStartup{Scope::Global, "Settings", "FirstTimeStartup", Form::Flag,
                                          FlagTest::Text};
inline constexpr PrefKey Version{Scope::Global, "Settings", "Version", Form::Text};
inline constexpr PrefKey MainOnTop{Scope::Global, "Settings", "MainOnTop", Form::Text};
inline constexpr PrefKey mWidth{Scope::Global, "Settings", "mWidth", Form::Number};
inline constexpr PrefKey mHeight{Scope::Global, "Settings", "mHeight", Form::Number};

inline constexpr PrefKey ColorNames{Scope::Global, "Console", "ColorNames", Form::Flag,
                                    FlagTest::Text};
inline constexpr PrefKey ConsoleClear{Scope::Global, "Console", "ConsoleClear", Form::Flag,
                                      FlagTest::Text};
inline constexpr PrefKey ConsoleClearTime{Scope::Global, "Console", "ConsoleClearTime",
                                          Form::Seconds};
inline constexpr PrefKey ConsoleStatus{Scope::Global, "Console", "ConsoleStatus", Form::Flag,
                                       FlagTest::Text};
inline constexpr PrefKey ConsoleStatusTime{Scope::Global, "Console", "ConsoleStatusTime",
                                           Form::Seconds};
inline constexpr PrefKey BackColor{Scope::Global, "Console", "BackColor", Form::Colour};

inline constexpr PrefKey IngameMess{Scope::Global, "Messages", "IngameMess", Form::Flag,
                                    FlagTest::Text};
inline constexpr PrefKey IngameMessOnChange{Scope::Global, "Messages", "IngameMessOnChange",
                                            Form::Flag, FlagTest::Text};
inline constexpr PrefKey IngameMessOnAuto{Scope::Global, "Messages", "IngameMessOnAuto", Form::Flag,
                                          FlagTest::Text};
inline constexpr PrefKey PrivateMessageColor{Scope::Global, "Messages", "PrivateMessageColor",
                                             Form::Colour};

inline constexpr PrefKey BringToTray{Scope::Global, "GameSettings", "BringToTray", Form::Flag,
                                     FlagTest::Number};
inline constexpr PrefKey MessageJoin{Scope::Global, "GameSettings", "MessageJoin", Form::Flag,
                                     FlagTest::Number};

inline constexpr PrefKey JoinGame{Scope::Global, "Directory", "JoinGame", Form::Folder};
inline constexpr PrefKey JoinGameUO{Scope::Global, "Directory", "JoinGameUO", Form::Folder};
inline constexpr PrefKey JoinGame2{Scope::Global, "Directory", "JoinGame2", Form::Folder};
inline constexpr PrefKey JoinGame4{Scope::Global, "Directory", "JoinGame4", Form::Folder};

inline constexpr PrefKey IngameChatPort{Scope::Global, "IngameChat", "Port", Form::Text};

// Profiles/<profile>/Preferences.ini, in the order a new profile's file is written.
inline constexpr PrefKey PingMeterEnable{Scope::Profile, "Ping Settings", "PingMeterEnable",
                                         Form::Flag,     FlagTest::Text,  "0"};
inline constexpr PrefKey PingMeterTime{Scope::Profile, "Ping Settings", "PingMeterTime",
                                       Form::Seconds,  FlagTest::None,  "5"};

inline constexpr PrefKey FtpIP{Scope::Profile, "FTP Settings", "IP",
                               Form::Text,     FlagTest::None, ""};
inline constexpr PrefKey FtpPort{Scope::Profile, "FTP Settings", "Port",
                                 Form::Text,     FlagTest::None, ""};
inline constexpr PrefKey FtpUsername{Scope::Profile, "FTP Settings", "Username",
                                     Form::Text,     FlagTest::None, ""};
inline constexpr PrefKey FtpPassword{Scope::Profile, "FTP Settings", "Password",
                                     Form::Secret,   FlagTest::None, ""};
inline constexpr PrefKey FtpLogsDirectory{Scope::Profile, "FTP Settings", "LogsDirectory",
                                          Form::Text,     FlagTest::None, ""};

inline constexpr PrefKey IngameChatEnabled{Scope::Profile, "IngameChat Settings", "Enabled",
                                           Form::Flag,     FlagTest::Text,        "0"};
inline constexpr PrefKey ConnectNotes{Scope::Profile, "IngameChat Settings", "ConnectNotes",
                                      Form::Flag,     FlagTest::Text,        "0"};
inline constexpr PrefKey WelcomeMessage{Scope::Profile, "IngameChat Settings", "WelcomeMessage",
                                        Form::Flag,     FlagTest::Text,        "0"};
// The login of the UCON client, not written when a profile is added.
inline constexpr PrefKey UconLogin{Scope::Profile, "IngameChat Settings", "UconLogin", Form::Text};
inline constexpr PrefKey UconPassword{Scope::Profile, "IngameChat Settings", "UconPassword",
                                      Form::Secret};

inline constexpr PrefKey BadWordsWarn{
    Scope::Profile, "IngameChatBadWords Settings", "WarnPlayer", Form::Flag, FlagTest::Text, "0"};
inline constexpr PrefKey BadWordsKick{
    Scope::Profile, "IngameChatBadWords Settings", "KickPlayer", Form::Flag, FlagTest::Text, "0"};
inline constexpr PrefKey BadWordsBan{
    Scope::Profile, "IngameChatBadWords Settings", "BanPlayer", Form::Flag, FlagTest::Text, "0"};
inline constexpr PrefKey AdvertisingWarn{Scope::Profile, "IngameChatAdvertising Settings",
                                         "WarnPlayer",   Form::Flag,
                                         FlagTest::Text, "0"};
inline constexpr PrefKey AdvertisingKick{Scope::Profile, "IngameChatAdvertising Settings",
                                         "KickPlayer",   Form::Flag,
                                         FlagTest::Text, "0"};
inline constexpr PrefKey AdvertisingBan{
    Scope::Profile, "IngameChatAdvertising Settings", "BanPlayer", Form::Flag, FlagTest::Text, "0"};

// Absent from a new profile: off until the preferences are applied with the box checked.
inline constexpr PrefKey RetrieveWhenDialog{Scope::Profile, "Dialogs", "RetrieveWhenDialog",
                                            Form::Flag, FlagTest::Text};

}  // namespace keys

// Every key above, in the order of this header.
std::span<const PrefKey* const> Catalogue();

}  // namespace catalogue
