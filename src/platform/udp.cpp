/*
 * Reads a channel's datagrams in shares and settles what brings the next read: the socket's
 * readiness after an empty or full share, a hold after one in between.
 */
#include "udp.h"

#include <algorithm>

namespace platform {

UdpChannel::~UdpChannel() {
    *m_alive = false;
}

void UdpChannel::readWaiting() {
    if (m_reading == 0 && state() == State::Open)
        read(false);
}

void UdpChannel::read(bool atHoldsEnd) {
    holdReads(0);
    // This copy keeps the flag readable after a handler destroys the channel; the return below
    // then touches no member.
    const std::shared_ptr<bool> alive = m_alive;
    ++m_reading;
    int delivered = 0;
    while (delivered < kDatagramsPerWake && state() == State::Open) {
        const std::optional<Received> received = takeDatagram();
        if (!received)
            break;
        ++delivered;
        if (m_onDatagram)
            m_onDatagram(received->datagram, received->from);
        if (!*alive)
            return;
    }
    --m_reading;
    if (state() != State::Open)
        return;
    // Full shares shorten the hold 5, 2, 1; shares under 32 lengthen it 1, 2, 4, 5; 32 to 63 leave
    // it alone.
    if (atHoldsEnd && delivered == kDatagramsPerWake)
        m_holdMs = std::max(kLeastHoldMs, m_holdMs / 2);
    else if (atHoldsEnd && delivered < kDatagramsPerWake / 2)
        m_holdMs = std::min(kHoldMs, m_holdMs * 2);
    if (delivered == 0 || delivered == kDatagramsPerWake) {
        // Quiet, or more may wait: the socket's readiness brings the next read.
        watchSocket(true);
        return;
    }
    watchSocket(false);
    holdReads(m_holdMs);
}

}  // namespace platform
