#pragma once
// One start of the chat monitor: the port and the UCON login and password checked (a profile
// without them gets new ones, the password sealed; without a port set, the session gets one of
// its own where the client listens: the address that routes to the server), the public address
// looked up on the web server, the client registered with the server's PunkBuster (three commands,
// 1 s after each of the first two), its settings file written for its owner alone and the client
// started in Chat/; then the log reader's timer runs. Each failure says why in a box and starts
// nothing; a client that cannot be started is not reported.

#include "admin/chat/chat_link.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class ProgramFolder;
struct Services;
}  // namespace platform

namespace admin::chat {

// Chat/rurovaz.ini, where the client's settings (with the UCON password) are while it runs.
QString ClientSettingsPath(const platform::ProgramFolder& folder);
// At the program's start: the settings a run that was killed left behind, with its UCON
// password, go; unless another copy runs now, whose client may be about to read its own.
void RemoveLeftClientSettings(platform::Services& services);

class ChatSetup {
public:
    struct Options {
        // Each look-up's bound, and how many look-ups a set-up makes at the most.
        int lookupTimeoutMs = 10000;
        int lookupTries = 3;
    };

    ChatSetup(ChatLink& link, platform::Services& services, Options options);
    ChatSetup(ChatLink& link, platform::Services& services)
        : ChatSetup(link, services, Options{}) {}
    ~ChatSetup();
    ChatSetup(const ChatSetup&) = delete;
    ChatSetup& operator=(const ChatSetup&) = delete;

    // Begins a set-up for the loaded profile; the look-up answers later, on the event loop.
    void begin();
    bool running() const { return m_running; }
    // The set-up under way goes no further: it sends, writes and starts nothing more.
    void cancel();

    QString settingsPath() const;

private:
    struct Plan {
        quint16 port = 0;
        QString login;
        QString password;
        QString server;
        quint16 serverPort = 0;
    };

    bool credentials(Plan* plan);
    void lookUp(int attempt);
    void onAddress(bool ok, const QByteArray& body, int attempt, std::uint64_t run);
    void registerClient(const QString& address, std::uint64_t run);
    bool writeSettings(const QString& address);
    void startClient();
    // A wait with the message loop running; false when the set-up was cancelled or its owner is
    // gone meanwhile.
    bool waitGoesOn(double seconds, std::uint64_t run);
    void fail(const QString& text);

    ChatLink& m_link;
    platform::Services& m_services;
    Options m_options;
    Plan m_plan;
    bool m_running = false;
    std::uint64_t m_run = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace admin::chat
