/*
 * Joins two monitor types that do not know each other: the main window calls a core::ChatMonitor,
 * which passes each call to the administration's monitor. That one reaches back to the main
 * window's controls through a ChatLink.
 */
#include "chat_window_link.h"

#include "admin/chat/chat_link.h"
#include "admin/chat/chat_monitor.h"
#include "core/services/chat_monitor.h"
#include "ui/form.h"

#include <QLabel>

namespace app {

namespace {

class ChatWindowLink : public admin::chat::ChatLink {
public:
    explicit ChatWindowLink(const ChatWindowControls& main) : m_main(main) {}

    base::RconTransport& transport() override { return m_main.transport; }
    QString gameTag() const override { return m_main.window.tag(); }
    QString currentProfile() const override { return m_main.CurrentProfile(); }
    QString appShortName() const override { return m_main.lblAppShortNamer->text(); }
    QString appVersion() const override { return m_main.lblAppVersionr->text(); }
    QPlainTextEdit* chatBox() override { return m_main.txtIngameChat; }
    platform::Timer& tmrIngameChat() override { return m_main.tmrIngameChat; }
    void endUconClient() override { m_main.endUconClient(); }

private:
    // A copy, so the caller's struct may go after construction; its references still point to the
    // main window's own objects, which must outlive the monitor.
    const ChatWindowControls m_main;
};

class MainChatMonitor : public core::ChatMonitor {
public:
    explicit MainChatMonitor(const ChatWindowControls& main)
        : m_link(main), m_monitor(m_link, main.window.services()) {}

    void IngameChatCheck() override { m_monitor.IngameChatCheck(); }
    void tmrIngameChat_Timer() override { m_monitor.tmrIngameChat_Timer(); }
    void clientEnded() override { m_monitor.clientEnded(); }

private:
    // Must stay declared before m_monitor: members are built in this order, and m_monitor is
    // handed the link in its constructor.
    ChatWindowLink m_link;
    admin::chat::ChatMonitor m_monitor;
};

}  // namespace

std::unique_ptr<core::ChatMonitor> MakeChatMonitor(const ChatWindowControls& main) {
    return std::make_unique<MainChatMonitor>(main);
}

}  // namespace app
