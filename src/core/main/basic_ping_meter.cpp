/*
 * Applies the current profile's ping meter settings in one pass: the values read from its
 * preferences file set tmrPing's interval and running state and the text of panel 3. The handler
 * ends by disabling tmrCheckPingMeter, so another pass needs that timer enabled again.
 */
#include "basic_ping_meter.h"

#include "base/core_texts.h"
#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"
#include "platform/ini.h"
#include "platform/services.h"

namespace core {

void BasicPingMeter::tmrCheckPingMeter_Timer() {
    const platform::ProgramFolder& folder = m_main.services().folder;
    const QString file = folder.profilePreferences(m_main.CurrentProfile());
    const QString section = QStringLiteral("Ping Settings");
    const QString enable = platform::ReadINI(file, section, QStringLiteral("PingMeterEnable"));
    const QString time = platform::ReadINI(file, section, QStringLiteral("PingMeterTime"));
    // An unusable time keeps the interval tmrPing has.
    if (const std::optional<int> interval = platform::SecondsInterval(time))
        m_main.tmrPing.setInterval(*interval);
    // Just the exact text "1" switches the meter on; "true" or an empty value means off.
    const bool on = enable == QLatin1String("1");
    m_main.sb1->setPanelText(3, lang::Tr(folder, on ? core::texts::frmMain::PingMeter1
                                                    : core::texts::frmMain::PingMeter2) +
                                    u' ');
    m_main.tmrPing.setEnabled(on);
    m_main.tmrCheckPingMeter.setEnabled(false);
}

}  // namespace core
