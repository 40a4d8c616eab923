#pragma once
// One pass of the chat log reader, on each tick of tmrIngameChat: the log taken whole (what the
// client writes meanwhile waits for the next pass), every chat line shown in the chat box, the
// profile's actions on bad words and advertising (the warning, 2 s later the kick, 2 s later the
// temporary ban, each with its note), the join and leave notes and the welcome (1 s after it).
// A tick that comes while a pass runs does nothing.

#include "admin/chat/chat_actions.h"
#include "admin/chat/chat_link.h"
#include "admin/paced_sender.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
struct Services;
}

namespace admin::chat {

class ChatLogPass {
public:
    ChatLogPass(ChatLink& link, platform::Services& services);
    ~ChatLogPass();
    ChatLogPass(const ChatLogPass&) = delete;
    ChatLogPass& operator=(const ChatLogPass&) = delete;

    void run();
    bool running() const { return m_running; }
    // The pass under way acts no more after its current wait.
    void cancel() { ++m_run; }

    // Chat/pbucon.log, which the client writes.
    QString logPath() const;

private:
    // False when the pass is to stop (cancelled, or its owner gone).
    bool handle(const QString& record, bool connectNotes, std::uint64_t run);
    bool actOn(WordList list, const QString& name, const QString& word, std::uint64_t run);
    bool drop(Action action, WordList list, const QString& name, const QString& word,
              std::uint64_t run);
    // True when the command went out.
    bool send(const QString& command);
    bool goesOn(const std::shared_ptr<bool>& alive, std::uint64_t run) const {
        return *alive && run == m_run;
    }
    void note(const QString& text);
    Signature signature() const;

    ChatLink& m_link;
    platform::Services& m_services;
    // The servers drop a command that comes within 500 ms of the one before.
    PacedSender m_sender;
    bool m_running = false;
    std::uint64_t m_run = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace admin::chat
