#include "ping_meter.h"

#include "desktop/catalogue/prefs.h"
#include "desktop/desktop_texts.h"
#include "platform/clock.h"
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
    site.tmrPing().setEnabled(on);
}

PingMeter::PingMeter(platform::Services& services, PingSite& site)
    : m_services(services), m_site(site) {}

void PingMeter::tmrCheckPingMeter_Timer() {
    const Prefs prefs(m_services.folder, m_site.currentProfile());
    StartPingMeter(m_services, m_site, prefs.on(keys::PingMeterEnable),
                   prefs.interval(keys::PingMeterTime));
}

void PingMeter::tmrPing_Timer() {
    // A slow fallback may still be out when the next period comes: one echo at a time.
    if (m_echoOut)
        return;
    const Prefs prefs(m_services.folder, m_site.currentProfile());
    const std::optional<int> period = prefs.interval(keys::PingMeterTime);
    const QString address = m_site.serverAddress().trimmed();
    if (!platform::IsDottedIPv4(address)) {
        reading({}, period);
        return;
    }
    if (!m_services.echo) {
        reading({platform::EchoResult::Kind::Unavailable, 0, QStringLiteral("no echo service")},
                period);
        return;
    }
    m_echoOut = true;
    m_services.echo->echo(address, kTimeoutMs,
                          [this, alive = m_alive, period](const platform::EchoResult& result) {
                              if (!*alive)
                                  return;
                              m_echoOut = false;
                              reading(result, period);
                          });
}

void PingMeter::reading(const platform::EchoResult& result, std::optional<int> periodMs) {
    using Kind = platform::EchoResult::Kind;
    switch (result.kind) {
        case Kind::Answer:
            if (result.roundTripMs <= kSlowReading) {
                m_site.setPanelText(QStringLiteral("Ping: %1 ").arg(result.roundTripMs));
                // An unusable period keeps the interval the timer has.
                if (periodMs)
                    setInterval(*periodMs);
                return;
            }
            break;
        case Kind::NoAnswer:
            break;
        case Kind::Unavailable:
            m_site.setPanelText(lang::Tr(m_services.folder, texts::DesktopMessages::PingUnavailable)
                                    .arg(result.reason) +
                                u' ');
            m_site.tmrPing().setEnabled(false);
            return;
    }
    m_site.setPanelText(QStringLiteral("Ping: %1 ").arg(kSlowReading));
    m_site.setPanelToolTip(QLatin1String(kBlockedTip));
    setInterval(kBackOffMs);
}

void PingMeter::setInterval(int ms) {
    // The same interval again would restart the count, and the period would drift by the echo's
    // time.
    if (m_site.tmrPing().interval() != ms)
        m_site.tmrPing().setInterval(ms);
}

}  // namespace desktop
