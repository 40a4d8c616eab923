#pragma once
// Join game > Join Server: starts the connected game's client on this machine, connecting to
// the administered server with its game (or private-slot) password and the rcon password.

#include "core/join/join_controls.h"

#include <QObject>

namespace core {

class JoinServer : public QObject {
public:
    // A child of the main window, connected to its Join Server item.
    explicit JoinServer(const JoinControls& main);

    // Takes three seconds of waits before the client starts; the window may close meanwhile.
    void mnuJoinGameJoinServer_Click();

private:
    const JoinControls m_main;
};

}  // namespace core
