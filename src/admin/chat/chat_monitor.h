#pragma once
// The in-game chat monitor: started and stopped by the loaded profile's [IngameChat Settings]
// Enabled (IngameChatCheck), its log read on each tick of tmrIngameChat, and what remains of it
// cleared when the kill walk has ended the client (its settings file, which holds the UCON
// password, and any set-up or pass still under way).

#include "admin/chat/chat_link.h"
#include "admin/chat/chat_log_pass.h"
#include "admin/chat/chat_setup.h"

namespace platform {
struct Services;
}

namespace admin::chat {

class ChatMonitor {
public:
    ChatMonitor(ChatLink& link, platform::Services& services,
                ChatSetup::Options options = ChatSetup::Options{});

    // Nothing without a profile. Enabled not "1": the client is ended and the reader stopped.
    // Otherwise a set-up, unless the monitor runs or a set-up is under way.
    void IngameChatCheck();
    void tmrIngameChat_Timer() { m_pass.run(); }
    // The kill walk's end steps ran: the client this copy started is gone, the log deleted.
    void clientEnded();

    const ChatSetup& setup() const { return m_setup; }
    const ChatLogPass& pass() const { return m_pass; }

private:
    ChatLink& m_link;
    platform::Services& m_services;
    ChatSetup m_setup;
    ChatLogPass m_pass;
};

}  // namespace admin::chat
