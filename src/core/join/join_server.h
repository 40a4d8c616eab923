#pragma once
// Join game > Join Server: starts the connected game's client on this machine, connecting to
// the administered server with its game (or private-slot) password and the rcon password.

#include "core/join/join_controls.h"

#include "base/transport/request.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace core {

class JoinServer : public QObject {
public:
    // A child of the main window, connected to its Join Server item.
    explicit JoinServer(const JoinControls& main);

    // Takes three seconds before the client starts (two waits and the private-slot password's
    // reply); the window may close meanwhile.
    void mnuJoinGameJoinServer_Click();

private:
    // After the private-slot password's reply: the last wait, then the client. Static: the
    // window's controls are a copy, used only while the guarded window stands.
    static void startClient(const QPointer<ui::Form>& window, const JoinControls& controls,
                            const std::array<QString, 4>& folders, const base::CaptureReply& reply);

    const JoinControls m_main;
};

}  // namespace core
