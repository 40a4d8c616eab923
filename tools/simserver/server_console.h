#pragma once
// The server's own console on standard input: each line is run as the engine's console runs
// it (SimGameServer::console), its output printed, so a tester can change the rcon password or
// a cvar in the middle of a session.

#include "lib/sim_game_server.h"
#include "stdin_lines.h"

namespace simserver {

class ServerConsole {
public:
    explicit ServerConsole(SimGameServer& server);

private:
    void runLine(const QByteArray& typed);

    SimGameServer& m_server;
    StdinLines m_input;
};

}  // namespace simserver
