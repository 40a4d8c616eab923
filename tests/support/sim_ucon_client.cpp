/*
 * Stands in for the UCON client process: a start reported by the simulated child processes becomes
 * a receiver bound on the simulated network, kept under its pid until that child ends. The
 * settings file named on the command line gives the port and the game server, and the route
 * towards that server gives the local address. Datagrams arriving there go to the real
 * UconReceiver with a log in the child's working folder.
 */
#include "sim_ucon_client.h"

#include "base/program_identity.h"
#include "ucon/ucon_stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class SimUconClients::Client : public platform::SimPeer {
public:
    Client(platform::SimNetwork& net, const platform::Endpoint& at, ucon::UconIni ini,
           const QString& log)
        : m_net(net), m_at(at), m_receiver(std::move(ini), log) {
        m_net.bind(m_at, this);
    }
    ~Client() override {
        // Unbinds only its own binding: if another peer holds the endpoint by now, that one stays.
        if (m_net.peerAt(m_at) == this)
            m_net.unbind(m_at);
    }

    void receive(const QByteArray& datagram, const platform::Endpoint& from,
                 platform::SimNetwork&) override {
        m_receiver.receive(datagram, from);
    }
    const ucon::UconIni& ini() const { return m_receiver.ini(); }
    const platform::Endpoint& at() const { return m_at; }

private:
    platform::SimNetwork& m_net;
    platform::Endpoint m_at;
    ucon::UconReceiver m_receiver;
};

SimUconClients::SimUconClients(platform::SimNetwork& net, platform::SimChildProcesses& children,
                               platform::SimRoutes& routes)
    : m_net(net), m_children(children), m_routes(routes) {
    m_children.setOnStart([this](const platform::SimChildProcesses::Start& s) { start(s); });
    // Children that are not UCON clients end here too; erasing a pid the map does not hold does
    // nothing.
    m_children.setOnEnd([this](qint64 pid) { m_clients.erase(pid); });
}

SimUconClients::~SimUconClients() {
    // Both callbacks capture this, so they are cleared before the object goes.
    m_children.setOnStart({});
    m_children.setOnEnd({});
}

const ucon::UconIni* SimUconClients::ini() const {
    // With several clients running, this is the one with the lowest pid, as the map is ordered by
    // pid; listening() picks the same one.
    return m_clients.empty() ? nullptr : &m_clients.begin()->second->ini();
}

std::optional<platform::Endpoint> SimUconClients::listening() const {
    if (m_clients.empty())
        return std::nullopt;
    return m_clients.begin()->second->at();
}

void SimUconClients::start(const platform::SimChildProcesses::Start& start) {
    if (QFileInfo(start.program).fileName() != QLatin1String(base::kUconClientName))
        return;
    const QString prefix = QStringLiteral("ini=");
    std::optional<ucon::UconIni> ini;
    // Exactly one argument is accepted: "ini=a.ini" opens a.ini in the child's working folder.
    // Anything else leaves ini empty.
    if (start.args.size() == 1 && start.args[0].startsWith(prefix)) {
        QFile file(QDir(start.workingDir).filePath(start.args[0].mid(prefix.size())));
        QString error;
        if (file.open(QIODevice::ReadOnly))
            ini = ucon::ParseUconIni(file.readAll(), &error);
    }
    const std::optional<platform::Endpoint> local =
        ini ? m_routes.localEndTowards({ini->serverAddress, ini->serverPort}) : std::nullopt;
    // Unreadable settings and a missing route both end up here, and the child exits without a
    // client being made. Past this point ini holds a value, since local is set only when it does.
    if (!local) {
        m_children.exit(start.pid);
        return;
    }
    m_clients[start.pid] =
        std::make_unique<Client>(m_net, platform::Endpoint{local->address, ini->myPort}, *ini,
                                 QDir(start.workingDir).filePath(QLatin1String(ucon::kLogName)));
}
