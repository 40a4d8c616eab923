#pragma once
// The texts of the desktop services (ping meter, preferences window).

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
// %1: why no echo can be sent.
inline constexpr lang::Text PingUnavailable{kSection, "PingUnavailable",
                                            "Ping meter unavailable: %1"};
inline constexpr lang::Text ClientNotStarted{kSection, "ClientNotStarted",
                                             "%1 could not be started from %2."};
inline constexpr lang::Text ClientStarted{kSection, "ClientStarted", "%1 was started from %2."};
inline constexpr lang::Text FolderNotSet{kSection, "FolderNotSet",
                                         "No folder is stored for %1: set it and press Apply."};
}  // namespace DesktopMessages

}  // namespace desktop::texts
