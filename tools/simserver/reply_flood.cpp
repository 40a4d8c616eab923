/*
 * Sends a timed burst of datagrams to the connected client for each line on standard input. The
 * burst runs inside the line handler and blocks the event loop until its last send.
 */
#include "reply_flood.h"

#include "lib/flood_datagram.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace simserver {

namespace {

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The due time is absolute, on the same clock as nowNs, so a sleep cut short by a signal simply
// resumes towards the same moment.
void sleepUntilNs(long long due) {
    const timespec at{time_t(due / 1'000'000'000LL), long(due % 1'000'000'000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
}

}  // namespace

ReplyFlood::ReplyFlood(UdpServerHost& host)
    : m_host(host), m_input([this](const QByteArray& line) { runLine(line); }) {}

void ReplyFlood::runLine(const QByteArray& line) {
    const QList<QByteArray> words = line.simplified().split(' ');
    bool rateOk = false;
    bool secondsOk = false;
    const double rate = words.value(0).toDouble(&rateOk);
    const double seconds = words.value(1).toDouble(&secondsOk);
    if (words.size() != 2 || !rateOk || !secondsOk || rate <= 0 || seconds < 0) {
        std::fprintf(stderr, "simserver: a flood is \"RATE SECONDS\"\n");
        return;
    }
    run(rate, seconds);
}

void ReplyFlood::run(double rate, double seconds) {
    const UdpServerHost::Client to = m_host.client();
    // Fractions are dropped: a rate of 2.5 for 1.5 seconds gives 3 datagrams.
    const long long count = static_cast<long long>(rate * seconds);
    if (to.address.isNull()) {
        std::printf("flood: no client\n");
    } else {
        // The n-th datagram is due n / rate seconds after the first, whatever the sends took.
        const long long start = nowNs();
        for (long long n = 0; n < count; ++n) {
            // At a rate of 200, datagram 3 is due 15 ms after the start; a late send does not
            // shift the later ones.
            sleepUntilNs(start + static_cast<long long>(double(n) * 1e9 / rate));
            m_host.send(FloodDatagram(m_sent++), to);
        }
        std::printf("flood: %lld datagrams\n", count);
    }
    std::fflush(stdout);
}

}  // namespace simserver
