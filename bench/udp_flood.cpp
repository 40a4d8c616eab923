// Datagrams lost by the system at the rcon socket under a flood, the program's real road behind
// it (the channel on a system socket, the transport, both boxes' models and the console box shown
// offscreen): a sender on 127.0.0.1 sends reply datagrams of four status rows at a steady rate
// for ten seconds, and the drops are read from the system's own count for the socket
// (/proc/net/udp) and for all UDP sockets (RcvbufErrors of /proc/net/snmp). The receive buffer
// the system granted the socket is reported beside them. The sender is a thread of the
// benchmark's own; the program reads on its one thread as it always does.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "core/main/console_view.h"
#include "platform/qt_udp.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "ui/console_box.h"

#include "gui_main.h"
#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr double kSeconds = 10;

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The drops the system counted for the UDP socket bound at that local port.
long long socketDrops(quint16 port) {
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 12 && fields[1].endsWith(wanted))
            return fields.last().toLongLong();
    }
    return -1;
}

// RcvbufErrors of the system's UDP statistics.
long long receiveBufferErrors() {
    QFile snmp(QStringLiteral("/proc/net/snmp"));
    if (!snmp.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = snmp.readAll().split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].startsWith("Udp: InDatagrams"))
            continue;
        const QList<QByteArray> names = lines[i].simplified().split(' ');
        const QList<QByteArray> values = lines[i + 1].simplified().split(' ');
        const qsizetype at = names.indexOf("RcvbufErrors");
        return at >= 0 && at < values.size() ? values[at].toLongLong() : -1;
    }
    return -1;
}

// The program's own socket bound at that port, found among the process's descriptors.
int socketAt(quint16 port) {
    for (int fd = 0; fd < 1024; ++fd) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) == 0 &&
            bound.sin_family == AF_INET && ntohs(bound.sin_port) == port)
            return fd;
    }
    return -1;
}

// Argument 0: datagrams a second; argument 1: the receive buffer to ask for in place of what the
// channel asked, 0 for none (212992, net.core.rmem_max of a default desktop, makes the socket
// what such a desktop grants whatever the program asks).
void FloodAtRate(benchmark::State& state) {
    const double rate = double(state.range(0));
    QTemporaryDir home;
    QFile prefs(home.filePath(QStringLiteral("Preferences.ini")));
    prefs.open(QIODevice::WriteOnly);
    prefs.write("[Console]\r\nColorNames=1\r\n");
    prefs.close();
    platform::SimClock clock;
    platform::ScriptedDialogs dialogs;
    platform::Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.folder = platform::ProgramFolder(home.path());
    base::ConsoleBuffer console(
        base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, base::kConsoleLineLimit, 0});
    base::ConsoleBuffer replyBuffer(
        base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, base::kReplyBufferCharLimit});
    ui::ConsoleBox box;
    core::BindConsoleView(console, &box);
    box.resize(625, 300);
    box.show();

    // The sender's socket first: the channel takes replies from its address alone.
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sender, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    socklen_t length = sizeof local;
    ::getsockname(sender, reinterpret_cast<sockaddr*>(&local), &length);

    platform::QtUdpChannel channel;
    channel.open(QStringLiteral("127.0.0.1"), ntohs(local.sin_port));
    if (state.range(1) > 0) {
        const int fd = socketAt(channel.localPort());
        const int asked = int(state.range(1));
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &asked, sizeof asked);
    }
    int granted = 0;
    socklen_t grantedLength = sizeof granted;
    ::getsockopt(socketAt(channel.localPort()), SOL_SOCKET, SO_RCVBUF, &granted, &grantedLength);
    base::RconTransport transport(services, channel, console, replyBuffer,
                                  base::RconTransport::Fields{[] { return QStringLiteral("pw"); },
                                                              [] { return QStringLiteral("A"); }});
    long long received = 0;
    replyBuffer.setOnAppend([&received](QByteArrayView) { ++received; });

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(channel.localPort());
    const long long count = static_cast<long long>(rate * kSeconds);
    std::vector<QByteArray> datagrams;
    for (int n = 0; n < 1000; ++n)
        datagrams.push_back(simserver::FloodDatagram(n));

    for (auto _ : state) {
        const long long drops0 = socketDrops(channel.localPort());
        const long long errors0 = receiveBufferErrors();
        std::atomic<bool> sent{false};
        std::thread flood([&] {
            // The n-th datagram is due n / rate seconds after the first.
            const long long start = nowNs();
            for (long long n = 0; n < count; ++n) {
                const long long due = start + static_cast<long long>(double(n) * 1e9 / rate);
                const timespec at{time_t(due / 1'000'000'000LL), long(due % 1'000'000'000LL)};
                while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
                }
                const QByteArray& datagram = datagrams[std::size_t(n % 1000)];
                ::sendto(sender, datagram.constData(), std::size_t(datagram.size()), 0,
                         reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
            sent = true;
        });
        QElapsedTimer settle;
        while (!sent || (received < count && settle.elapsed() < 2000)) {
            if (!sent)
                settle.restart();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        flood.join();
        state.counters["sent"] = double(count);
        state.counters["received"] = double(received);
        state.counters["socket_drops"] = double(socketDrops(channel.localPort()) - drops0);
        state.counters["rcvbuf_errors"] = double(receiveBufferErrors() - errors0);
    }
    state.counters["buffer_granted_bytes"] = granted;
    state.counters["console_lines"] = double(console.store().lineCount());
    ::close(sender);
}

BENCHMARK(FloodAtRate)
    ->Args({20000, 0})
    ->Args({50000, 0})
    ->Args({50000, 212992})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
