#pragma once
// What the preferences window needs of the main window, without knowing its class: the loaded
// profile, whether a server is connected, the ping meter's panel and timer, the console timers,
// the chat monitor's check and the window's size.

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
};

}  // namespace desktop
