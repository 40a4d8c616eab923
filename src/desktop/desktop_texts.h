#pragma once
// The message texts of the desktop services (ping meter, preferences window, tray menu, console
// logger), with their language-file sections and keys.

#include "lang/texts.h"

namespace desktop::texts {

namespace frmMain {
inline constexpr lang::Section kSection{"frmMain"};
inline constexpr lang::Text PingMeter1{kSection, "PingMeter1", "Starting ping meter..."};
inline constexpr lang::Text PingMeter2{kSection, "PingMeter2", "Ping meter off"};
}  // namespace frmMain

namespace frmPreferences {
inline constexpr lang::Section kSection{"frmPreferences"};
inline constexpr lang::Text ChangeLang{kSection, "ChangeLang",
                                       "Changing this option requires restarting the application."};
// A key of the program's own in the window's section: the language files lack it.
inline constexpr lang::Section kOwnSection = lang::OwnSection("frmPreferences");
inline constexpr lang::Text DefWinSizeError{
    kOwnSection, "DefWinSizeError",
    "You can't change the main window size while the main window is minimized or maximized."};
}  // namespace frmPreferences

namespace DesktopMessages {
inline constexpr lang::Section kSection = lang::OwnSection("DesktopMessages");
// Panel 3 is one of five: its own texts stay short, the reasons go to its tooltip.
inline constexpr lang::Text PingUnavailable{kSection, "PingUnavailable", "Ping: unavailable"};
// %1: why no echo can be sent.
inline constexpr lang::Text PingUnavailableTip{kSection, "PingUnavailableTip",
                                               "The ping meter cannot send echoes: %1"};
inline constexpr lang::Text PingUnknownHost{kSection, "PingUnknownHost", "Ping: unknown host"};
// %1: the server address field's name.
inline constexpr lang::Text PingUnknownHostTip{
    kSection, "PingUnknownHostTip",
    "The name \"%1\" does not resolve to an IPv4 address; the ping meter asks again in 30 s."};
inline constexpr lang::Text ClientNotStarted{kSection, "ClientNotStarted",
                                             "%1 could not be started from %2."};
inline constexpr lang::Text ClientStarted{kSection, "ClientStarted", "%1 was started from %2."};
inline constexpr lang::Text FolderNotSet{kSection, "FolderNotSet",
                                         "No folder is stored for %1: set it and press Apply."};
}  // namespace DesktopMessages

namespace frmTray {
inline constexpr lang::Section kSection{"frmTray"};
// What the hide/show item offers: to hide the main window, or to show it again.
inline constexpr lang::Text mnuMainWindowStatus1{kSection, "mnuMainWindowStatus1", "Hide Window"};
inline constexpr lang::Text mnuMainWindowStatus2{kSection, "mnuMainWindowStatus2", "Show Window"};
}  // namespace frmTray

namespace frmLog {
inline constexpr lang::Section kSection{"frmLog"};
inline constexpr lang::Text SelectLog{kSection, "SelectLog", "Select a log file first!"};
inline constexpr lang::Text ErrorMessage{kSection, "ErrorMessage", "Error deleting file."};
// A box with an English text, in a section of the program's own: no language file carries it yet.
inline constexpr lang::Section kOwnSection = lang::OwnSection("LoggerMessages");
// The countdown counts whole seconds up to the number.
inline constexpr lang::Text kSecondsNotANumber{kOwnSection, "SecondsNotANumber",
                                               "Enter a number in the Seconds box!"};
}  // namespace frmLog

inline constexpr lang::Section kOwnSection = lang::OwnSection("DesktopMessages");

// %1 is the name typed.
inline constexpr lang::Text kBadLogName{
    kOwnSection, "BadLogName",
    "The log name \"%1\" can not be used. Enter a plain file name, without a folder and without "
    "\"..\"."};
// %1 is the file.
inline constexpr lang::Text kLogNotWritten{
    kOwnSection, "LogNotWritten",
    "The console log %1 could not be written. Logging goes on; check the Logs/Console folder."};

}  // namespace desktop::texts
