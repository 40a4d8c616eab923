#include "chat_window_link.h"

#include "admin/chat/chat_link.h"
#include "admin/chat/chat_monitor.h"
#include "core/connect/disconnect.h"
#include "core/main/frm_main.h"
#include "core/services/chat_monitor.h"

#include <QLabel>

namespace app {

namespace {

class ChatWindowLink : public admin::chat::ChatLink {
public:
    explicit ChatWindowLink(core::frmMain& main) : m_main(main) {}

    core::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.GameTag(); }
    QString currentProfile() const override { return m_main.CurrentProfile(); }
    QString appShortName() const override { return m_main.lblAppShortNamer->text(); }
    QString appVersion() const override { return m_main.lblAppVersionr->text(); }
    QPlainTextEdit* chatBox() override { return m_main.txtIngameChat; }
    platform::Timer& tmrIngameChat() override { return m_main.tmrIngameChat; }
    void endUconClient() override { core::EndUconClient(m_main); }

private:
    core::frmMain& m_main;
};

class MainChatMonitor : public core::ChatMonitor {
public:
    explicit MainChatMonitor(core::frmMain& main)
        : m_link(main), m_monitor(m_link, main.services()) {}

    void IngameChatCheck() override { m_monitor.IngameChatCheck(); }
    void tmrIngameChat_Timer() override { m_monitor.tmrIngameChat_Timer(); }
    void clientEnded() override { m_monitor.clientEnded(); }

private:
    ChatWindowLink m_link;
    admin::chat::ChatMonitor m_monitor;
};

}  // namespace

std::function<std::unique_ptr<core::ChatMonitor>(core::frmMain&)> ChatMonitorNeighbour() {
    return [](core::frmMain& main) -> std::unique_ptr<core::ChatMonitor> {
        return std::make_unique<MainChatMonitor>(main);
    };
}

}  // namespace app
