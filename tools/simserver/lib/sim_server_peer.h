#pragma once
// A simulated game server on the simulated network: it owns a SimGameServer, listens at one
// endpoint and answers every request through the network, with knobs for a slow server and for
// replies that come from somewhere else.

#include "platform/sim_network.h"
#include "sim_game_server.h"

#include <optional>

namespace simserver {

class SimServerPeer : public platform::SimPeer {
public:
    // Binds at `at` at once; unbinds when destroyed (before the network goes).
    SimServerPeer(platform::SimNetwork& net, const platform::Endpoint& at, Game game,
                  const QString& rconPassword);
    ~SimServerPeer() override;
    SimServerPeer(const SimServerPeer&) = delete;
    SimServerPeer& operator=(const SimServerPeer&) = delete;

    SimGameServer& server() { return m_server; }
    const SimGameServer& server() const { return m_server; }
    const platform::Endpoint& endpoint() const { return m_at; }

    // Time the server takes to answer: each reply leaves this much later, on top of the
    // network's latency.
    void setExtraLatencyMs(std::int64_t ms) { m_extraLatencyMs = ms; }
    // Replies leave from this endpoint instead of the server's own (a multi-homed host or a
    // spoof); nullopt restores the server's own.
    void setReplySender(std::optional<platform::Endpoint> from) { m_replySender = from; }
    // Besides every genuine reply, the same datagram also comes from this endpoint.
    void setForeignCopySender(std::optional<platform::Endpoint> from) { m_foreignCopy = from; }

    void receive(const QByteArray& datagram, const platform::Endpoint& from,
                 platform::SimNetwork& net) override;

private:
    platform::SimNetwork& m_net;
    platform::Endpoint m_at;
    SimGameServer m_server;
    std::int64_t m_extraLatencyMs = 0;
    std::optional<platform::Endpoint> m_replySender;
    std::optional<platform::Endpoint> m_foreignCopy;
};

}  // namespace simserver
