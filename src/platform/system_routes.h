#pragma once
// Routes as the system has them: a UDP socket pointed at the peer (which sends nothing) is given
// the local address and a free port the system would send from.

#include "routes.h"

namespace platform {

class SystemRoutes : public Routes {
public:
    std::optional<Endpoint> localEndTowards(const Endpoint& peer) override;
};

}  // namespace platform
