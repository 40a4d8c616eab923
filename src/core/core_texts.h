/*
 * Ties each message's English words to a section and a key at compile time; code that shows one
 * passes the constant on with the loaded language texts, as ConsoleHelpBlock does through
 * lang::Tr. Each namespace declares its own kSection first, because the constants after it are
 * built from it. Being inline constexpr, a constant is one object in all sources that include the
 * header, so the help block's table can hold references to it. Placeholders such as %1 and a line
 * break at the end of a text are relied on by the code that fills or extends it, so a translation
 * has to keep them.
 */
#pragma once
// The message texts of the core subsystem (the main window, its attachments, the profile and
// start-up windows), with their language-file sections and keys. The sections of the program's
// own texts come last; the transport's own texts are base's (base/transport/transport_texts.h).

#include "lang/texts.h"

namespace core::texts {

namespace StatusMessages {
inline constexpr lang::Section kSection{"StatusMessages"};
// The connect sequence.
inline constexpr lang::Text ConnectMessage3{kSection, "ConnectMessage3", "Server check..."};
// The digits in these keys are part of the name and give no order: ConnectMessage3 stands before
// the unnumbered ConnectMessage. Renumbering a key would part it from the translations stored
// under it.
inline constexpr lang::Text ConnectMessage{kSection, "ConnectMessage", "Logging in..."};
inline constexpr lang::Text ConnectMessage2{kSection, "ConnectMessage2", "Game check..."};
inline constexpr lang::Text ConnectMessage4{kSection, "ConnectMessage4", "Punkbuster check..."};
inline constexpr lang::Text Connected{kSection, "Connected", "Connected!"};
inline constexpr lang::Text ConnectionError{kSection, "ConnectionError", "Connection error!"};
inline constexpr lang::Text NotConnected{kSection, "NotConnected", "Not connected!"};
// The words stop before their object and hold no %1, so the code that shows them has to add it at
// the end. Wrongpass and Disconnect are cut in the same way.
inline constexpr lang::Text ConnectedWith{kSection, "ConnectedWith", "Connected with"};
inline constexpr lang::Text TypePublic{kSection, "TypePublic", "public"};
// Listed among the sequence's keys, though no text of the sequence shows it.
inline constexpr lang::Text TypePrivate{kSection, "TypePrivate", "private"};
inline constexpr lang::Text TypePrivatePass{kSection, "TypePrivatePass", "private - pass"};
inline constexpr lang::Text CantConnect{kSection, "CantConnect",
                                        "can't connect to the selected server!"};
inline constexpr lang::Text CantConnectBox{kSection, "CantConnectBox",
                                           "Can't connect to the server."};
// Starts in lower case and without a subject, so it reads as a sentence only after something that
// names what might be down.
inline constexpr lang::Text CantConnectBox2{kSection, "CantConnectBox2",
                                            "might be down or you have entered a wrong IP addres."};
// The same words as ConnectionError without the exclamation mark, but under a key of its own, so a
// language file needs an entry for both.
inline constexpr lang::Text ConnectionErrorW{kSection, "ConnectionErrorW", "Connection error"};
inline constexpr lang::Text Wrongpass{kSection, "Wrongpass", "wrong rconpassword for"};
inline constexpr lang::Text WrongpassBox{kSection, "WrongpassBox",
                                         "You've entered the wrong rconpassword."};
inline constexpr lang::Text WrongpassBox2{kSection, "WrongpassBox2",
                                          "Check your rconpassword and correct it."};
inline constexpr lang::Text WrongRconPassword{kSection, "WrongRconPassword", "Bad rconpassword"};
// Here the subject is missing, the reverse of Wrongpass: the server's name has to come before the
// text.
inline constexpr lang::Text HasNoPassSet{kSection, "HasNoPassSet", "has no rconpassword set"};
inline constexpr lang::Text NoRconSet{kSection, "NoRconSet",
                                      "This server has no rconpassword set."};
// Introduces the three steps whose keys end in 2, 3 and 4. They make sense only in that order:
// open the game console, type the password command, press enter and reconnect.
inline constexpr lang::Text NoRconSetOwnServer{kSection, "NoRconSetOwnServer",
                                               "If this is your own server follow these steps"};
inline constexpr lang::Text NoRconSetOwnServer2{kSection, "NoRconSetOwnServer2",
                                                "Go to the gameconsole of your dedicated server."};
// The quotes inside the text are pairs of single quotes, not double quote characters. Both
// spellings of the command are needed, since the text gives rconpassword for two of the games and
// rcon_password for the other two.
inline constexpr lang::Text NoRconSetOwnServer3{
    kSection, "NoRconSetOwnServer3",
    "Type for CoD and CoD UO: ''rconpassword hereyourpassword'' (without the '') and for CoD 2 "
    "and CoD 4: ''rcon_password hereyourpassword'' (without the '')."};
inline constexpr lang::Text NoRconSetOwnServer4{
    kSection, "NoRconSetOwnServer4",
    "Press the enter button and reconnect again with ReZ Uvelvane."};
inline constexpr lang::Text NoRconPass{kSection, "NoRconPass", "No rconpassword"};
// Differs from NotConnectedSB by one capital letter only; the separate keys let each be translated
// for the place where it is shown.
inline constexpr lang::Text NotConnectedTitle{kSection, "NotConnectedTitle",
                                              "Not Connected to a server!"};
// Disconnect.
inline constexpr lang::Text Disconnect{kSection, "Disconnect", "disconnected from"};
inline constexpr lang::Text Disconnect2{kSection, "Disconnect2", "Connection terminated!"};
inline constexpr lang::Text Disconnect3{kSection, "Disconnect3", "Disconnected!"};
// The main window at load (with NotConnected above).
inline constexpr lang::Text NotConnectedSB{kSection, "NotConnectedSB",
                                           "Not connected to a server!"};
inline constexpr lang::Text NotConnectedSB2{kSection, "NotConnectedSB2",
                                            "select a server and press connect!"};
}  // namespace StatusMessages

// The help lines of the console command "/?".
namespace ConsoleMessages {
// ConsoleHelpBlock uses this whole group: Console1 in the header line, Console2 to Console8 for
// one command each. A further command in the help needs a text here and a row in that function's
// table, besides its row in kSlashCommands.
inline constexpr lang::Section kSection{"ConsoleMessages"};
// ConsoleHelpBlock adds a colon after this text: for the name App and the version 1.0 the header
// reads "App 1.0 commandlist::".
inline constexpr lang::Text Console1{kSection, "Console1", "commandlist:"};
inline constexpr lang::Text Console2{kSection, "Console2", "clears the console"};
// For "/clearall" CommandLine::run empties the IP, port, rcon password and name fields, and the
// console and ReplyBuffer as well.
inline constexpr lang::Text Console3{kSection, "Console3",
                                     "clears all the fields in the main window"};
// True where the desktop has a tray: CommandLine::hideWindow hides the window there, and otherwise
// minimises it in the ordinary way.
inline constexpr lang::Text Console4{kSection, "Console4",
                                     "minimizes application to the system tray"};
inline constexpr lang::Text Console5{kSection, "Console5",
                                     "goes back to default width and height for the mainwindow"};
inline constexpr lang::Text Console6{kSection, "Console6", "connects to the given ip and port"};
inline constexpr lang::Text Console7{kSection, "Console7", "disconnects from the current server"};
inline constexpr lang::Text Console8{kSection, "Console8", "shuts down the application"};
}  // namespace ConsoleMessages

namespace frmMain {
inline constexpr lang::Section kSection{"frmMain"};
inline constexpr lang::Text mnuCheckUpdate{kSection, "mnuCheckUpdate", "Update available!"};
inline constexpr lang::Text UpdateMessage{
    kSection, "UpdateMessage", "To run ReZ Uvelvane Updater, ReZ Uvelvane will be closed!"};
}  // namespace frmMain

// Join game.
namespace JoinMessages {
// From here on the sections are made with lang::OwnSection, where those above are plain
// lang::Section objects. Another group of the program's own texts belongs below this point.
inline constexpr lang::Section kSection = lang::OwnSection("JoinMessages");
inline constexpr lang::Text kTitle{kSection, "JoinTitle", "Join game"};
// %1 is the client program, %2 the name of the value below.
inline constexpr lang::Text kUnsafeValue{
    kSection, "UnsafeValue",
    "%1 was not started: the %2 holds a blank, \"+\", \";\", a double quote or a control "
    "character, and the game would run what follows as commands of its own."};
// This and the next four texts are the names that go into kUnsafeValue as %2. With kPort the
// message runs "%1 was not started: the port holds a blank", so they are in lower case and leave
// the article to the sentence.
inline constexpr lang::Text kAddress{kSection, "ValueAddress", "server address"};
inline constexpr lang::Text kPort{kSection, "ValuePort", "port"};
inline constexpr lang::Text kGamePassword{kSection, "ValueGamePassword", "game password"};
inline constexpr lang::Text kPrivatePassword{kSection, "ValuePrivatePassword",
                                             "private-slot password"};
inline constexpr lang::Text kRconPassword{kSection, "ValueRconPassword", "rcon password"};
// %1 is the client program, %2 its full path.
inline constexpr lang::Text kClientMissing{kSection, "ClientMissing", "%1 was not found:\r\n%2"};
// Takes the same two values as kClientMissing, in the same order. The CR LF before %2 puts the
// path on a line of its own.
inline constexpr lang::Text kClientFailed{kSection, "ClientFailed",
                                          "%1 could not be started:\r\n%2"};
}  // namespace JoinMessages

// The Help menu's web pages.
namespace WebMessages {
inline constexpr lang::Section kSection = lang::OwnSection("WebMessages");
inline constexpr lang::Text kTitle{kSection, "WebTitle", "Web page"};
// %1 is the address.
inline constexpr lang::Text kNotOpened{
    kSection, "NotOpened", "The page could not be opened: no web browser took it.\r\n%1"};
// For an address turned down because of its scheme, before a browser is asked; kNotOpened is for a
// page that no browser took. Both show the address as %1 on a second line.
inline constexpr lang::Text kNotAWebAddress{
    kSection, "NotAWebAddress",
    "This is not a web address (http or https), so it was not opened:\r\n%1"};
}  // namespace WebMessages

// The command line.
namespace CommandLineMessages {
inline constexpr lang::Section kSection = lang::OwnSection("CommandLineMessages");
// CommandLine::carryOut shows this before it looks for a slash command or writes the history, and
// leaves the line in the field. The asterisks are written out in the text, not taken from the code
// that masks passwords, so a different mask has to be changed here too.
inline constexpr lang::Text kMaskAsPassword{
    kSection, "MaskAsPassword",
    "The command was not sent: it would set the password to \"********\", the mask that the "
    "history and the console show in place of a password. Type the password itself."};
}  // namespace CommandLineMessages

// The Connect action's check of the four fields.
namespace ConnectMessages {
// Not the home of ConnectMessage to ConnectMessage4, in spite of the name: those keys belong to
// StatusMessages.
inline constexpr lang::Section kSection = lang::OwnSection("ConnectMessages");
inline constexpr lang::Text kForgottenFieldsTitle{kSection, "ForgottenFieldsTitle",
                                                  "Forgotten fields..."};
// Panel 1 and a console line, when requests go out and nothing comes back.
inline constexpr lang::Text kNoReply{kSection, "NoReply", "No reply from the server!"};
}  // namespace ConnectMessages

// The profile window and the start-up.
namespace ProfileMessages {
// What %1 stands for changes from text to text in this group: a length limit, a profile's name or
// a typed character. kNoProfiles and kNotProtected have no placeholder; they end in a line break
// character, and the folder or the reason is appended after it.
inline constexpr lang::Section kSection = lang::OwnSection("ProfileMessages");
inline constexpr lang::Text kAlreadyRunning{
    kSection, "AlreadyRunning",
    "ReZ Uvelvane is already running!\r\nWould you like to start another instance?"};
inline constexpr lang::Text kOldProfiles{
    kSection, "OldProfiles",
    "If you gonna use old profiles open the preferences window when selected the profile and "
    "click the OK button."};
// Followed by the profiles folder.
inline constexpr lang::Text kNoProfiles{kSection, "NoProfiles", "No profiles\r"};
inline constexpr lang::Text kNoProfilesTitle{kSection, "NoProfilesTitle", "No profiles"};
// %1 is the longest password kept.
inline constexpr lang::Text kPasswordTooLong{
    kSection, "PasswordTooLong",
    "The rcon password is too long to be kept: at most %1 characters."};
inline constexpr lang::Text kPasswordTitle{kSection, "PasswordTitle", "Profile password"};
inline constexpr lang::Text kAddingError{kSection, "AddingError", "Adding error!"};
inline constexpr lang::Text kSavingError{kSection, "SavingError", "Saving error!"};
inline constexpr lang::Text kSelectingError{kSection, "SelectingError", "Selecting error!"};
// %1 is the profile's name.
inline constexpr lang::Text kReplaceProfile{
    kSection, "ReplaceProfile",
    "A profile named \"%1\" already exists.\r\nReplace its IP, port, rcon password and name? "
    "Its other settings stay as they are."};
inline constexpr lang::Text kReplaceProfileTitle{kSection, "ReplaceProfileTitle", "Adding profile"};
// Followed by the reason.
inline constexpr lang::Text kNotProtected{
    kSection, "NotProtected",
    "The rcon password could not be protected, so the profile was not saved.\r\n"};
// This prompt and the two after it name the buttons Edit, Delete and OK in their words, so a
// button given another caption needs its prompt changed as well.
inline constexpr lang::Text kSelectToEdit{kSection, "SelectToEdit",
                                          "Select the profile you want to edit then click Edit."};
inline constexpr lang::Text kSelectToDelete{
    kSection, "SelectToDelete", "Select the profile you want to delete then click Delete."};
inline constexpr lang::Text kSelectToLoad{kSection, "SelectToLoad",
                                          "Select the profile you want to load then click OK."};
// %1 is the profile's name.
inline constexpr lang::Text kDeleteProfile{kSection, "DeleteProfile", "Delete the profile \"%1\"?"};
inline constexpr lang::Text kDeleteProfileTitle{kSection, "DeleteProfileTitle", "Deleting profile"};
// %1 is the character typed.
inline constexpr lang::Text kNameKeyRefused{
    kSection, "NameKeyRefused",
    "A profile name cannot hold \"%1\": type letters a-z and A-Z, digits, the full stop or the "
    "blank."};
// Goes with kNameKeyRefused, whose words list the characters a name may hold; a change to that set
// has to reach the text too.
inline constexpr lang::Text kNameKeyRefusedTitle{kSection, "NameKeyRefusedTitle", "Profile name"};
}  // namespace ProfileMessages

}  // namespace core::texts
