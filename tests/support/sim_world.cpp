/*
 * Connects the simulated platform objects of one test into a single Services and puts game servers
 * on their shared network. The Services holds pointers to the world's own members, so it must not
 * be used after the world is gone.
 */
#include "sim_world.h"

#include "platform/ini.h"

SimWorld::SimWorld() {
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.udp = &udpFactory;
    services.lookup = &hostLookup;
    services.routes = &routes;
    services.files = &files;
    services.folder = home.folder();
}

SimWorld::~SimWorld() {
    clock.flushEvents();
}

simserver::SimGameServer& SimWorld::addServer(simserver::Game game, const QString& password,
                                              const QString& host, quint16 port) {
    return addServerPeer(game, password, host, port).server();
}

simserver::SimServerPeer& SimWorld::addServerPeer(simserver::Game game, const QString& password,
                                                  const QString& host, quint16 port) {
    QHostAddress address(host);
    if (address.isNull()) {
        address = QHostAddress(QStringLiteral("10.0.0.%1").arg(m_nextNamedHost++));
        network.addHostName(host, address);
    }
    m_peers.push_back(std::make_unique<simserver::SimServerPeer>(
        network, platform::Endpoint{address, port}, game, password));
    // The vector holds pointers, so this reference stays valid when a later server makes it grow.
    return *m_peers.back();
}

void SimWorld::setPref(const QString& section, const QString& key, const QString& value) {
    platform::WriteINI(prefs(), section, key, value);
}
