#pragma once
// What a window of another subsystem that talks to the server needs of the main window: its rcon
// transport and its GameTag. The program hands the main window in; tests hand a simulated world.

#include <QString>

namespace base {

class RconTransport;

class ServerLink {
public:
    virtual ~ServerLink() = default;

    virtual RconTransport& transport() = 0;
    // "noco", "cod", "coduo", "cod2" or "cod4", as of now.
    virtual QString gameTag() const = 0;
};

}  // namespace base
