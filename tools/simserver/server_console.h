#pragma once
// The server's own console on standard input: each line is run as the engine's console runs
// it (SimGameServer::console), its output printed, so a tester can change the rcon password or
// a cvar in the middle of a session.

#include "lib/sim_game_server.h"

#include <QByteArray>

#include <memory>

class QSocketNotifier;

namespace simserver {

class ServerConsole {
public:
    explicit ServerConsole(SimGameServer& server);
    ~ServerConsole();
    ServerConsole(const ServerConsole&) = delete;
    ServerConsole& operator=(const ServerConsole&) = delete;

private:
    void readInput();

    SimGameServer& m_server;
    std::unique_ptr<QSocketNotifier> m_input;
    QByteArray m_line;
};

}  // namespace simserver
