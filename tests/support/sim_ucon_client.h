#pragma once
// Our UCON client as the simulated world runs it: when the program starts the client through the
// simulated child processes, it reads its settings in its working folder, as the real one does,
// and listens on the simulated network until it is ended, as the real one does: on the port they
// name, at the address that routes to the game server they name. A client whose settings cannot
// be read, or that no address of this machine reaches, ends at once.

#include "platform/sim_child_processes.h"
#include "platform/sim_network.h"
#include "platform/sim_routes.h"
#include "ucon/ucon_receiver.h"

#include <map>
#include <memory>

class SimUconClients {
public:
    SimUconClients(platform::SimNetwork& net, platform::SimChildProcesses& children,
                   platform::SimRoutes& routes);
    ~SimUconClients();
    SimUconClients(const SimUconClients&) = delete;
    SimUconClients& operator=(const SimUconClients&) = delete;

    // The clients running now.
    std::size_t running() const { return m_clients.size(); }
    // The settings the running client read, or null when none runs.
    const ucon::UconIni* ini() const;
    // Where the running client listens; none when none runs.
    std::optional<platform::Endpoint> listening() const;

private:
    class Client;

    void start(const platform::SimChildProcesses::Start& start);

    platform::SimNetwork& m_net;
    platform::SimChildProcesses& m_children;
    platform::SimRoutes& m_routes;
    std::map<qint64, std::unique_ptr<Client>> m_clients;
};
