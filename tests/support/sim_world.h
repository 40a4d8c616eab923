#pragma once
// The simulated world a test runs the program in: virtual time, a simulated network with
// in-process game servers, scripted dialogs and a fresh program folder, bundled as Services.

#include "support/temp_program_folder.h"

#include "lib/sim_game_server.h"
#include "lib/sim_server_peer.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "platform/sim_file_writer.h"
#include "platform/sim_host_lookup.h"
#include "platform/sim_network.h"
#include "platform/sim_routes.h"

#include <chrono>
#include <memory>
#include <vector>

class SimWorld {
public:
    SimWorld();
    // Runs the deferred deletes still posted, so a window closed in the test goes while the clock
    // and dialogs it holds are still there.
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // A simulated server of game with that rcon password, listening at host:port. A host that is
    // not a dotted address becomes a name the network resolves.
    simserver::SimGameServer& addServer(simserver::Game game, const QString& password,
                                        const QString& host = QStringLiteral("127.0.0.1"),
                                        quint16 port = 28960);
    // The same, for a test that turns the peer's knobs (a slow server, a foreign sender).
    simserver::SimServerPeer& addServerPeer(simserver::Game game, const QString& password,
                                            const QString& host = QStringLiteral("127.0.0.1"),
                                            quint16 port = 28960);

    // Lets virtual time pass: every timer tick, datagram and wait due in it happens.
    void run(std::chrono::milliseconds time) { clock.advance(time.count()); }
    void run(int ms) { clock.advance(ms); }

    // The program folder's Preferences.ini, and one key written to it.
    QString prefs() const { return services.folder.preferences(); }
    void setPref(const QString& section, const QString& key, const QString& value);

    // Public on purpose: tests drive and inspect each of them directly.
    platform::SimClock clock;
    platform::SimNetwork network{clock};
    platform::ScriptedDialogs dialogs{&clock};
    platform::SimUdpFactory udpFactory{network};
    platform::SimHostLookup hostLookup{network};
    platform::SimRoutes routes{network};
    platform::SimFileWriter files{clock};
    TempProgramFolder home;
    platform::Services services;

private:
    std::vector<std::unique_ptr<simserver::SimServerPeer>> m_peers;
    int m_nextNamedHost = 1;
};
