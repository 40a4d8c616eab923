#pragma once
// What a simulated server received since a test last looked: the requests with the virtual time
// each arrived at, or their commands alone; and whether it answered them all.

#include "lib/sim_game_server.h"

#include <QStringList>

#include <vector>

// The server answered every request it received: the throttle dropped none.
inline bool AllAnswered(const simserver::SimGameServer& server) {
    for (const simserver::SimGameServer::Request& request : server.requests()) {
        if (!request.answered)
            return false;
    }
    return true;
}

class FreshRequests {
public:
    explicit FreshRequests(const simserver::SimGameServer& server) : m_server(server) {}

    std::vector<simserver::SimGameServer::Request> fresh() {
        const auto& all = m_server.requests();
        std::vector<simserver::SimGameServer::Request> since(all.begin() + m_seen, all.end());
        m_seen = all.size();
        return since;
    }
    QStringList received() {
        QStringList commands;
        for (const auto& request : fresh())
            commands.append(request.command);
        return commands;
    }

private:
    const simserver::SimGameServer& m_server;
    std::size_t m_seen = 0;
};
