#pragma once
// The ping meter: an ICMP echo to the server address field every period, its reading in
// status-bar panel 3. An echo without an answer in 200 ms shows "Ping: 999 ", sets the tooltip
// about a server that may block ping, and waits 30 s before the next one; so does a network that
// is down, and the meter reads again when it is back. A server given by name is looked up first
// and its first IPv4 address pinged. Where this machine cannot send echoes at all, panel 3 says
// so once (the reason in its tooltip) and the meter stops.

#include "platform/echo.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {
class Timer;
struct Services;
}  // namespace platform

namespace desktop {

// What the meter works on in the main window.
class PingSite {
public:
    virtual ~PingSite() = default;

    virtual platform::Timer& tmrPing() = 0;
    // Panel 3 of the status bar.
    virtual void setPanelText(const QString& text) = 0;
    virtual void setPanelToolTip(const QString& text) = 0;
    virtual QString panelToolTip() const = 0;
    // txtServerIP, connected or not.
    virtual QString serverAddress() const = 0;
    virtual QString currentProfile() const = 0;
};

// Both starters, the check at load and the preferences' Apply: panel 3 shows the start text or
// the off text, and tmrPing runs or stops. An interval of nothing keeps the timer's own. The
// tooltip of an earlier reading goes: it no longer tells what the panel shows.
void StartPingMeter(const platform::Services& services, PingSite& site, bool on,
                    std::optional<int> intervalMs);

class PingMeter {
public:
    static constexpr int kTimeoutMs = 200;
    static constexpr int kBackOffMs = 30000;
    static constexpr int kSlowReading = 999;

    PingMeter(platform::Services& services, PingSite& site);
    PingMeter(const PingMeter&) = delete;
    PingMeter& operator=(const PingMeter&) = delete;

    // The one-shot check 100 ms after the main window's load: the loaded profile's
    // [Ping Settings] start or stop the meter.
    void tmrCheckPingMeter_Timer();
    // One period: an echo goes out; its reading arrives later.
    void tmrPing_Timer();

private:
    void echo(const QString& address, std::optional<int> periodMs);
    void reading(const platform::EchoResult& result, std::optional<int> periodMs);
    void unknownHost(const QString& name);
    void showLastingTip();
    // A starter cleared the tooltip since the last reading: what the meter had learnt goes.
    void forgetIfRestarted();
    void setInterval(int ms);

    platform::Services& m_services;
    PingSite& m_site;
    bool m_echoOut = false;
    bool m_blockedTip = false;
    // The echo's answer may come after the meter went with its window.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace desktop
