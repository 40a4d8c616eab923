#pragma once
// What the desktop services' windows need of the main window, without knowing its class: for the
// preferences window the loaded profile, whether a server is connected, the ping meter's panel
// and timer, the console timers, the chat monitor's check and the window's size; for the about
// window the version and web addresses of its hidden labels; for the exit window the program's
// end.

#include <QString>

namespace platform {
class Timer;
}

namespace desktop {

class PingSite;

class DesktopLink {
public:
    virtual ~DesktopLink() = default;

    // CurrentProfile; empty without a profile.
    virtual QString currentProfile() const = 0;
    // GameTag is not "noco".
    virtual bool connected() const = 0;
    virtual PingSite& pingSite() = 0;
    virtual platform::Timer& tmrConsoleClear() = 0;
    virtual platform::Timer& tmrConsoleStatus() = 0;
    // Starts or stops the chat monitor by the profile's [IngameChat Settings] Enabled.
    virtual void IngameChatCheck() = 0;
    // Minimised or maximised: its size cannot be set then.
    virtual bool mainWindowSizeLocked() const = 0;
    virtual void setMainWindowSize(int widthTwips, int heightTwips) = 0;

    // The captions of lblAppVersionr ("9.1"), lblWebsiter and lblWebsiteForumr, as of now.
    virtual QString appVersion() const = 0;
    virtual QString website() const = 0;
    virtual QString forum() const = 0;
    // Ends the program the one way every end of it takes: the UCON client this copy started
    // ended, the window size saved, the tray icon removed.
    virtual void endProgram() = 0;
};

}  // namespace desktop
