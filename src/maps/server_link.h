#pragma once
// What the maps and gametype windows need of the main window: its rcon transport and its
// GameTag. The program hands the main window in; tests hand a simulated world.

#include <QString>

namespace core {
class RconTransport;
}

namespace maps {

class ServerLink {
public:
    virtual ~ServerLink() = default;

    virtual core::RconTransport& transport() = 0;
    // "noco", "cod", "coduo", "cod2" or "cod4", as of now.
    virtual QString gameTag() const = 0;
};

}  // namespace maps
