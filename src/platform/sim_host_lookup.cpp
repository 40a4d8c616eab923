/*
 * Answers a name from the simulated network's table, resolved when the delay ends rather than when
 * asked, so a name added meanwhile is still found.
 */
#include "sim_host_lookup.h"

#include "sim_clock.h"
#include "sim_network.h"

#include <QStringList>

namespace platform {

void SimHostLookup::lookupIPv4(const QString& host, std::function<void(const QHostAddress&)> done) {
    asked.append(host);
    m_net.clock().schedule(m_net.lookupDelayMs(), [this, host, done = std::move(done)] {
        done(FirstIPv4({m_net.resolve(host)}));
    });
}

}  // namespace platform
