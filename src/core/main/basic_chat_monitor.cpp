/*
 * Does nothing without a current profile or while its chat is on; otherwise it fills the process
 * list, enables tmrKillPBUcon and stops tmrIngameChat.
 */
#include "basic_chat_monitor.h"

#include "catalogue/prefs.h"
#include "core/main/frm_main.h"
#include "platform/services.h"

namespace core {

void BasicChatMonitor::IngameChatCheck() {
    const QString profile = m_main.CurrentProfile();
    if (profile.isEmpty())
        return;
    if (catalogue::Prefs(m_main.services().folder, profile).on(catalogue::keys::IngameChatEnabled))
        return;
    m_main.FillProcessList();
    m_main.tmrKillPBUcon.setEnabled(true);
    m_main.tmrIngameChat.setEnabled(false);
}

}  // namespace core
