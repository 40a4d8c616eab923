#pragma once
// The surroundings of a window that talks to the server, in small: the simulated world with one
// game server, the open channel, the transport with its console and ReplyBuffer, the GameTag the
// main window would have, and the window registry.

#include "support/sim_world.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "ui/forms.h"

#include <memory>

class TransportRig {
public:
    TransportRig(simserver::Game game, const QString& password, const QString& tag)
        : server(world.addServer(game, password)), tag(tag) {
        // Replies reach the buffers as the servers send them, colour codes included.
        world.setPref("Console", "ColorNames", "0");
        channel = world.udpFactory.createChannel();
        channel->open(QStringLiteral("127.0.0.1"), 28960);
        rcon = std::make_unique<base::RconTransport>(
            world.services, *channel, console, replyBuffer,
            base::RconTransport::Fields{[password] { return password; },
                                        [] { return QStringLiteral("Admin"); }});
    }
    // Windows closed during the test are deleted later; that must happen while their world lives.
    ~TransportRig() { world.clock.flushEvents(); }
    TransportRig(const TransportRig&) = delete;
    TransportRig& operator=(const TransportRig&) = delete;

    SimWorld world;
    simserver::SimGameServer& server;
    QString tag;
    std::unique_ptr<platform::UdpChannel> channel;
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    std::unique_ptr<base::RconTransport> rcon;
    ui::Forms forms{world.services};
};
