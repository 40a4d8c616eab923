#include "ping_meter.h"

#include "catalogue/prefs.h"
#include "desktop/desktop_texts.h"
#include "platform/clock.h"
#include "platform/host_lookup.h"
#include "platform/services.h"

namespace desktop {

namespace {

constexpr char kBlockedTip[] = "It's possible that the server blocked ping.";

}  // namespace

void StartPingMeter(const platform::Services& services, PingSite& site, bool on,
                    std::optional<int> intervalMs) {
    const lang::LangTexts texts(services.folder);
    if (intervalMs)
        site.tmrPing().setInterval(*intervalMs);
    site.setPanelText(
        lang::Tr(texts, on ? texts::frmMain::PingMeter1 : texts::frmMain::PingMeter2) + u' ');
    site.setPanelToolTip(QString());
    site.tmrPing().setEnabled(on);
}

PingMeter::PingMeter(platform::Services& services, PingSite& site)
    : m_services(services), m_site(site) {}

void PingMeter::tmrCheckPingMeter_Timer() {
    const catalogue::Prefs prefs(m_services.folder, m_site.currentProfile());
    StartPingMeter(m_services, m_site, prefs.on(catalogue::keys::PingMeterEnable),
                   prefs.interval(catalogue::keys::PingMeterTime));
}

void PingMeter::tmrPing_Timer() {
    // A slow fallback or a lookup may still be out when the next period comes: one at a time.
    if (m_echoOut)
        return;
    const catalogue::Prefs prefs(m_services.folder, m_site.currentProfile());
    const std::optional<int> period = prefs.interval(catalogue::keys::PingMeterTime);
    const QString address = m_site.serverAddress().trimmed();
    if (platform::IsDottedIPv4(address)) {
        echo(address, period);
        return;
    }
    if (!platform::LooksLikeHostName(address) || !m_services.lookup) {
        reading({}, period);
        return;
    }
    // A name, as Connect takes it: looked up without blocking, its first IPv4 address pinged.
    m_echoOut = true;
    m_services.lookup->lookupIPv4(
        address, [this, alive = m_alive, address, period](const QHostAddress& found) {
            if (!*alive)
                return;
            m_echoOut = false;
            if (found.isNull()) {
                unknownHost(address);
                return;
            }
            echo(found.toString(), period);
        });
}

void PingMeter::echo(const QString& address, std::optional<int> periodMs) {
    if (!m_services.echo) {
        reading({platform::EchoResult::Kind::Unavailable, 0, QStringLiteral("no echo service")},
                periodMs);
        return;
    }
    m_echoOut = true;
    m_services.echo->echo(address, kTimeoutMs,
                          [this, alive = m_alive, periodMs](const platform::EchoResult& result) {
                              if (!*alive)
                                  return;
                              m_echoOut = false;
                              reading(result, periodMs);
                          });
}

void PingMeter::reading(const platform::EchoResult& result, std::optional<int> periodMs) {
    forgetIfRestarted();
    using Kind = platform::EchoResult::Kind;
    const platform::ProgramFolder& folder = m_services.folder;
    switch (result.kind) {
        case Kind::Answer:
            if (result.roundTripMs <= kSlowReading) {
                m_site.setPanelText(QStringLiteral("Ping: %1 ").arg(result.roundTripMs));
                showLastingTip();
                // An unusable period keeps the interval the timer has.
                if (periodMs)
                    setInterval(*periodMs);
                return;
            }
            break;
        case Kind::NoAnswer:
            break;
        case Kind::Unavailable:
            m_site.setPanelText(lang::Tr(folder, texts::DesktopMessages::PingUnavailable) + u' ');
            m_site.setPanelToolTip(
                lang::Tr(folder, texts::DesktopMessages::PingUnavailableTip).arg(result.reason));
            m_site.tmrPing().setEnabled(false);
            return;
    }
    m_site.setPanelText(QStringLiteral("Ping: %1 ").arg(kSlowReading));
    m_blockedTip = true;
    showLastingTip();
    setInterval(kBackOffMs);
}

void PingMeter::unknownHost(const QString& name) {
    forgetIfRestarted();
    const platform::ProgramFolder& folder = m_services.folder;
    m_site.setPanelText(lang::Tr(folder, texts::DesktopMessages::PingUnknownHost) + u' ');
    m_site.setPanelToolTip(lang::Tr(folder, texts::DesktopMessages::PingUnknownHostTip).arg(name));
    // The resolver may be as far off as the network: asked again as a silent server is.
    setInterval(kBackOffMs);
}

void PingMeter::showLastingTip() {
    // Once shown, the tip about a server that may block ping stays; a reason shown meanwhile
    // (an unknown host) goes with the next reading.
    m_site.setPanelToolTip(m_blockedTip ? QLatin1String(kBlockedTip) : QString());
}

void PingMeter::forgetIfRestarted() {
    // While the meter runs its tooltip is never empty once the server seemed to block ping: only
    // a starter empties it.
    if (m_site.panelToolTip().isEmpty())
        m_blockedTip = false;
}

void PingMeter::setInterval(int ms) {
    // The same interval again would restart the count, and the period would drift by the echo's
    // time.
    if (m_site.tmrPing().interval() != ms)
        m_site.tmrPing().setInterval(ms);
}

}  // namespace desktop
