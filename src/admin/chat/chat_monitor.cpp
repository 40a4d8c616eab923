#include "chat_monitor.h"

#include "catalogue/prefs.h"
#include "platform/appended_file.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QFile>

namespace admin::chat {

ChatMonitor::ChatMonitor(ChatLink& link, platform::Services& services, ChatSetup::Options options)
    : m_link(link),
      m_services(services),
      m_setup(link, services, options),
      m_pass(link, services) {}

void ChatMonitor::IngameChatCheck() {
    const QString profile = m_link.currentProfile();
    if (profile.isEmpty())
        return;
    if (!catalogue::Prefs(m_services.folder, profile).on(catalogue::keys::IngameChatEnabled)) {
        // Whether or not it runs: the walk finds nothing to end when nothing was started.
        m_setup.cancel();
        m_link.endUconClient();
        m_link.tmrIngameChat().setEnabled(false);
        return;
    }
    if (m_link.tmrIngameChat().enabled() || m_setup.running())
        return;
    m_pass.newSession();
    m_setup.begin();
}

void ChatMonitor::clientEnded() {
    m_setup.cancel();
    m_pass.cancel();
    QFile::remove(m_setup.settingsPath());
    // What a pass that could not finish left behind goes with the log.
    platform::RemoveAppended(m_pass.logPath());
}

}  // namespace admin::chat
