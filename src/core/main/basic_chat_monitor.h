#pragma once
// The chat monitor until the communication subsystem brings its own: it never starts, and when
// the profile has it off it ends the UCON client as the monitor would.

#include "core/services/chat_monitor.h"

namespace core {

class frmMain;

class BasicChatMonitor : public ChatMonitor {
public:
    explicit BasicChatMonitor(frmMain& main) : m_main(main) {}

    void IngameChatCheck() override;
    void tmrIngameChat_Timer() override {}
    void clientEnded() override {}

private:
    frmMain& m_main;
};

}  // namespace core
