#include "basic_chat_monitor.h"

#include "core/main/frm_main.h"
#include "platform/ini.h"
#include "platform/services.h"

namespace core {

void BasicChatMonitor::IngameChatCheck() {
    const QString profile = m_main.CurrentProfile();
    if (profile.isEmpty())
        return;
    const QString enabled =
        platform::ReadINI(m_main.services().folder.profilePreferences(profile),
                          QStringLiteral("IngameChat Settings"), QStringLiteral("Enabled"));
    if (enabled == QLatin1String("1"))
        return;
    m_main.FillProcessList();
    m_main.tmrKillPBUcon.setEnabled(true);
    m_main.tmrIngameChat.setEnabled(false);
}

}  // namespace core
