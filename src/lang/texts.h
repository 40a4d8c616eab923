#pragma once
// The built-in English message texts and the language-file keys under which they are looked up,
// one namespace per section of the language files.

#include "lang/lang_text.h"

namespace lang {

struct Text {
    const char* section;
    const char* key;
    const char* english;
    // A text the program added of its own: language files made before it lack the key, and an
    // empty box would not tell the admin why nothing happened, so a missing key gives the
    // English text. The texts that language files have always carried keep the rule that a
    // missing key gives an empty text.
    bool own = false;
};

// A text of the program's own (Text::own).
constexpr Text OwnText(const char* section, const char* key, const char* english) {
    return {section, key, english, true};
}

// The text in the chosen language (LangText): the English one, or the language file's value.
QString Tr(const platform::ProgramFolder& folder, const Text& text);
// For a procedure that shows several texts: the language was read once for all of them.
QString Tr(const LangTexts& texts, const Text& text);

namespace StatusMessages {
inline constexpr char kSection[] = "StatusMessages";
// The connect sequence.
inline constexpr Text ConnectMessage3{kSection, "ConnectMessage3", "Server check..."};
inline constexpr Text ConnectMessage{kSection, "ConnectMessage", "Logging in..."};
inline constexpr Text ConnectMessage2{kSection, "ConnectMessage2", "Game check..."};
inline constexpr Text ConnectMessage4{kSection, "ConnectMessage4", "Punkbuster check..."};
inline constexpr Text Connected{kSection, "Connected", "Connected!"};
inline constexpr Text ConnectionError{kSection, "ConnectionError", "Connection error!"};
inline constexpr Text NotConnected{kSection, "NotConnected", "Not connected!"};
inline constexpr Text ConnectedWith{kSection, "ConnectedWith", "Connected with"};
inline constexpr Text TypePublic{kSection, "TypePublic", "public"};
// Listed among the sequence's keys, though no text of the sequence shows it.
inline constexpr Text TypePrivate{kSection, "TypePrivate", "private"};
inline constexpr Text TypePrivatePass{kSection, "TypePrivatePass", "private - pass"};
inline constexpr Text CantConnect{kSection, "CantConnect", "can't connect to the selected server!"};
inline constexpr Text CantConnectBox{kSection, "CantConnectBox", "Can't connect to the server."};
inline constexpr Text CantConnectBox2{kSection, "CantConnectBox2",
                                      "might be down or you have entered a wrong IP addres."};
inline constexpr Text ConnectionErrorW{kSection, "ConnectionErrorW", "Connection error"};
inline constexpr Text Wrongpass{kSection, "Wrongpass", "wrong rconpassword for"};
inline constexpr Text WrongpassBox{kSection, "WrongpassBox",
                                   "You've entered the wrong rconpassword."};
inline constexpr Text WrongpassBox2{kSection, "WrongpassBox2",
                                    "Check your rconpassword and correct it."};
inline constexpr Text WrongRconPassword{kSection, "WrongRconPassword", "Bad rconpassword"};
inline constexpr Text HasNoPassSet{kSection, "HasNoPassSet", "has no rconpassword set"};
inline constexpr Text NoRconSet{kSection, "NoRconSet", "This server has no rconpassword set."};
inline constexpr Text NoRconSetOwnServer{kSection, "NoRconSetOwnServer",
                                         "If this is your own server follow these steps"};
inline constexpr Text NoRconSetOwnServer2{kSection, "NoRconSetOwnServer2",
                                          "Go to the gameconsole of your dedicated server."};
inline constexpr Text NoRconSetOwnServer3{
    kSection, "NoRconSetOwnServer3",
    "Type for CoD and CoD UO: ''rconpassword hereyourpassword'' (without the '') and for CoD 2 "
    "and CoD 4: ''rcon_password hereyourpassword'' (without the '')."};
inline constexpr Text NoRconSetOwnServer4{
    kSection, "NoRconSetOwnServer4",
    "Press the enter button and reconnect again with ReZ Uvelvane."};
inline constexpr Text NoRconPass{kSection, "NoRconPass", "No rconpassword"};
inline constexpr Text NotConnectedTitle{kSection, "NotConnectedTitle",
                                        "Not Connected to a server!"};
// Disconnect.
inline constexpr Text Disconnect{kSection, "Disconnect", "disconnected from"};
inline constexpr Text Disconnect2{kSection, "Disconnect2", "Connection terminated!"};
inline constexpr Text Disconnect3{kSection, "Disconnect3", "Disconnected!"};
// The main window at load (with NotConnected above).
inline constexpr Text NotConnectedSB{kSection, "NotConnectedSB", "Not connected to a server!"};
inline constexpr Text NotConnectedSB2{kSection, "NotConnectedSB2",
                                      "select a server and press connect!"};
// Sending without a connection: the box's text and title.
inline constexpr Text NotConnectedError{kSection, "NotConnectedError",
                                        "You are not connected to a server!"};
inline constexpr Text NotConnectedError2{kSection, "NotConnectedError2", "Not connected"};
}  // namespace StatusMessages

// The help lines of the console command "/?".
namespace ConsoleMessages {
inline constexpr char kSection[] = "ConsoleMessages";
inline constexpr Text Console1{kSection, "Console1", "commandlist:"};
inline constexpr Text Console2{kSection, "Console2", "clears the console"};
inline constexpr Text Console3{kSection, "Console3", "clears all the fields in the main window"};
inline constexpr Text Console4{kSection, "Console4", "minimizes application to the system tray"};
inline constexpr Text Console5{kSection, "Console5",
                               "goes back to default width and height for the mainwindow"};
inline constexpr Text Console6{kSection, "Console6", "connects to the given ip and port"};
inline constexpr Text Console7{kSection, "Console7", "disconnects from the current server"};
inline constexpr Text Console8{kSection, "Console8", "shuts down the application"};
}  // namespace ConsoleMessages

// The words of the server windows' title labels.
namespace General {
inline constexpr char kSection[] = "General";
inline constexpr Text General{kSection, "General", "General"};
inline constexpr Text Settings{kSection, "Settings", "Settings"};
inline constexpr Text Maps{kSection, "Maps", "Maps"};
inline constexpr Text Gametype{kSection, "Gametype", "Gametype"};
}  // namespace General

namespace frmMain {
inline constexpr char kSection[] = "frmMain";
inline constexpr Text mnuCheckUpdate{kSection, "mnuCheckUpdate", "Update available!"};
inline constexpr Text UpdateMessage{kSection, "UpdateMessage",
                                    "To run ReZ Uvelvane Updater, ReZ Uvelvane will be closed!"};
inline constexpr Text CommunicationGetInfoMessage{kSection, "CommunicationGetInfoMessage",
                                                  "Select a player to show info of."};
inline constexpr Text CommunicationGetInfoMessage2{kSection, "CommunicationGetInfoMessage2",
                                                   "Select player..."};
inline constexpr Text CommunicationSendPMMessage{kSection, "CommunicationSendPMMessage",
                                                 "Select a player to send the PM to."};
inline constexpr Text CommunicationSendPMMessage2{kSection, "CommunicationSendPMMessage2",
                                                  "Select player..."};
inline constexpr Text PingMeter1{kSection, "PingMeter1", "Starting ping meter..."};
inline constexpr Text PingMeter2{kSection, "PingMeter2", "Ping meter off"};
}  // namespace frmMain

namespace frmDialogGeneral {
inline constexpr char kSection[] = "frmDialogGeneral";
inline constexpr Text KillserverWarning{kSection, "KillserverWarning",
                                        "Are you sure you want to shut down the server?"};
}  // namespace frmDialogGeneral

// The tab captions of the Call of Duty 4 settings window.
namespace frmDialogCoD4 {
inline constexpr char kSection[] = "frmDialogCoD4";
inline constexpr Text tabGeneral{kSection, "tabGeneral", "General"};
inline constexpr Text tabSpecials{kSection, "tabSpecials", "Specials"};
inline constexpr Text tabWeapons{kSection, "tabWeapons", "Weapons"};
inline constexpr Text tabVoiceChat{kSection, "tabVoiceChat", "Voice Chat"};
inline constexpr Text tabClientSettings{kSection, "tabClientSettings", "Client Settings"};
}  // namespace frmDialogCoD4

namespace frmDialogKickCenter {
inline constexpr char kSection[] = "frmDialogKickCenter";
inline constexpr Text SureToKickAll{kSection, "SureToKickAll",
                                    "Are you sure you want to kick everybody on the server?"};
inline constexpr Text UnbanError{kSection, "UnbanError", "Type or select a username to unban."};
}  // namespace frmDialogKickCenter

namespace frmLog {
inline constexpr char kSection[] = "frmLog";
inline constexpr Text SelectLog{kSection, "SelectLog", "Select a log file first!"};
inline constexpr Text ErrorMessage{kSection, "ErrorMessage", "Error deleting file."};
}  // namespace frmLog

namespace frmPreferences {
inline constexpr char kSection[] = "frmPreferences";
inline constexpr Text ChangeLang{kSection, "ChangeLang",
                                 "Changing this option requires restarting the application."};
}  // namespace frmPreferences

namespace frmTray {
inline constexpr char kSection[] = "frmTray";
inline constexpr Text mnuMainWindowStatus1{kSection, "mnuMainWindowStatus1", "Hide Window"};
inline constexpr Text mnuMainWindowStatus2{kSection, "mnuMainWindowStatus2", "Show Window"};
}  // namespace frmTray

}  // namespace lang
