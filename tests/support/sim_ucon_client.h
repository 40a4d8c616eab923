#pragma once
// Our UCON client as the simulated world runs it: when the program starts the client through the
// simulated child processes, it reads its settings in its working folder, as the real one does,
// and listens on the simulated network at the address and port they name until it is ended. A
// client whose settings cannot be read ends at once.

#include "platform/sim_child_processes.h"
#include "platform/sim_network.h"
#include "ucon/ucon_receiver.h"

#include <map>
#include <memory>

class SimUconClients {
public:
    SimUconClients(platform::SimNetwork& net, platform::SimChildProcesses& children);
    ~SimUconClients();
    SimUconClients(const SimUconClients&) = delete;
    SimUconClients& operator=(const SimUconClients&) = delete;

    // The clients running now.
    std::size_t running() const { return m_clients.size(); }
    // The settings the running client read, or null when none runs.
    const ucon::UconIni* ini() const;

private:
    class Client;

    void start(const platform::SimChildProcesses::Start& start);

    platform::SimNetwork& m_net;
    platform::SimChildProcesses& m_children;
    std::map<qint64, std::unique_ptr<Client>> m_clients;
};
