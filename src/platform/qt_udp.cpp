#include "qt_udp.h"

#include <QHostInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <utility>

namespace platform {

namespace {

// The largest UDP datagram.
constexpr qsizetype kMaxDatagram = 65536;

// The address to send to among those a name has: IPv4 where there is one.
QHostAddress chosenAddress(const QList<QHostAddress>& found) {
    for (const QHostAddress& candidate : found) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    return found.isEmpty() ? QHostAddress() : found.first();
}

// A dual-stack socket reports IPv4 senders as ::ffff:a.b.c.d; the channel speaks plain IPv4.
QHostAddress plainAddress(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

// The system's form of address:port for a socket of that family; false when the socket cannot
// reach it (an IPv6 address from an IPv4 socket).
bool systemAddress(const QHostAddress& address, quint16 port, bool dualStack, sockaddr_storage* out,
                   socklen_t* length) {
    std::memset(out, 0, sizeof *out);
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (!dualStack) {
        if (!isV4)
            return false;
        auto* in = reinterpret_cast<sockaddr_in*>(out);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(v4);
        *length = sizeof *in;
        return true;
    }
    auto* in6 = reinterpret_cast<sockaddr_in6*>(out);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    const Q_IPV6ADDR bytes = isV4 ? QHostAddress(v4).toIPv6Address() : address.toIPv6Address();
    std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
    if (!isV4 && !address.scopeId().isEmpty()) {
        bool numeric = false;
        const uint scope = address.scopeId().toUInt(&numeric);
        in6->sin6_scope_id = numeric ? scope : if_nametoindex(address.scopeId().toLatin1());
    }
    *length = sizeof *in6;
    return true;
}

// The port of a system address of either family.
quint16 portOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET6
               ? ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port)
               : ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

}  // namespace

QtUdpChannel::QtUdpChannel() : m_hold(std::make_unique<QTimer>()) {
    m_hold->setSingleShot(true);
    m_hold->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_hold.get(), &QTimer::timeout, m_hold.get(), [this] { holdEnded(); });
}

QtUdpChannel::~QtUdpChannel() {
    close();
    // A datagram handler may destroy the channel from inside the hold's own signal; the timer
    // must outlive that emission.
    if (reading()) {
        m_hold->disconnect();
        m_hold.release()->deleteLater();
    }
}

void QtUdpChannel::open(const QString& host, quint16 port) {
    abortLookup();
    QHostAddress address;
    if (address.setAddress(host)) {
        m_peer = {address, port};
        m_open = bindFor(address);
        return;
    }
    // The window goes on while the resolver answers; the channel counts as open meanwhile, as
    // the connect sequence expects of it.
    m_peer = {QHostAddress(), port};
    m_open = true;
    m_lookupContext = std::make_unique<QObject>();
    m_lookupId = QHostInfo::lookupHost(host, m_lookupContext.get(), [this](const QHostInfo& info) {
        m_lookupId = -1;
        lookedUp(chosenAddress(info.addresses()));
    });
}

void QtUdpChannel::lookedUp(const QHostAddress& address) {
    const QList<QByteArray> waiting = std::exchange(m_waiting, {});
    if (!m_open || address.isNull())
        return;
    m_peer.address = address;
    m_open = bindFor(address);
    for (const QByteArray& datagram : waiting)
        write(datagram);
}

void QtUdpChannel::abortLookup() {
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    // Its receiver goes with it, so an answer already on its way is never delivered.
    m_lookupContext.reset();
    m_waiting.clear();
}

bool QtUdpChannel::bindFor(const QHostAddress& peer) {
    const bool wantsV6 = peer.protocol() == QAbstractSocket::IPv6Protocol;
    if (m_fd >= 0 && (m_dualStack || !wantsV6)) {
        watchSocket(true);
        return true;
    }
    closeSocket();
    m_fd = ::socket(wantsV6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    m_dualStack = wantsV6;
    sockaddr_storage any{};
    socklen_t length = 0;
    if (wantsV6) {
        const int off = 0;
        ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        systemAddress(QHostAddress(QHostAddress::AnyIPv6), 0, true, &any, &length);
    } else {
        systemAddress(QHostAddress(QHostAddress::AnyIPv4), 0, false, &any, &length);
    }
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&any), length) != 0) {
        closeSocket();
        return false;
    }
    // The system's default holds a few hundred reply datagrams, a few milliseconds of a flood:
    // asked for more, it grants what its limit (net.core.rmem_max) allows, doubled for its own
    // book-keeping. Whatever it grants, the socket works.
    const int asked = kReceiveBufferBytes;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &asked, sizeof asked);
    int granted = 0;
    socklen_t grantedLength = sizeof granted;
    m_receiveBuffer =
        ::getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &granted, &grantedLength) == 0 ? granted : 0;
    m_buffer.resize(kMaxDatagram);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readSocket(); });
    return true;
}

void QtUdpChannel::closeSocket() {
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->disconnect();
        // A datagram handler may close or destroy the channel from inside the notifier's own
        // signal; the notifier must outlive that emission.
        if (reading())
            m_notifier.release()->deleteLater();
        else
            m_notifier.reset();
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void QtUdpChannel::close() {
    abortLookup();
    holdReads(0);
    closeSocket();
    m_open = false;
}

bool QtUdpChannel::send(const QByteArray& datagram) {
    if (!m_open)
        return false;
    if (m_lookupId >= 0) {
        m_waiting.append(datagram);
        return true;
    }
    return write(datagram);
}

bool QtUdpChannel::write(const QByteArray& datagram) {
    sockaddr_storage to{};
    socklen_t length = 0;
    if (m_peer.address.isNull() || m_fd < 0 ||
        !systemAddress(m_peer.address, m_peer.port, m_dualStack, &to, &length))
        return false;
    ssize_t sent = -1;
    do {
        sent = ::sendto(m_fd, datagram.constData(), std::size_t(datagram.size()), 0,
                        reinterpret_cast<const sockaddr*>(&to), length);
    } while (sent < 0 && errno == EINTR);
    return sent == datagram.size();
}

int QtUdpChannel::receiveBufferBytes() const {
    return m_fd >= 0 ? m_receiveBuffer : 0;
}

quint16 QtUdpChannel::localPort() const {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (!m_open || m_fd < 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    return portOf(local);
}

std::optional<UdpChannel::Received> QtUdpChannel::takeDatagram() {
    if (m_fd < 0)
        return std::nullopt;
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    ssize_t got = -1;
    do {
        length = sizeof from;
        got = ::recvfrom(m_fd, m_buffer.data(), std::size_t(m_buffer.size()), 0,
                         reinterpret_cast<sockaddr*>(&from), &length);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return std::nullopt;
    const QHostAddress sender(reinterpret_cast<const sockaddr*>(&from));
    return Received{QByteArray(m_buffer.constData(), got), {plainAddress(sender), portOf(from)}};
}

void QtUdpChannel::watchSocket(bool on) {
    if (m_notifier)
        m_notifier->setEnabled(on);
}

void QtUdpChannel::holdReads(int ms) {
    if (ms > 0)
        m_hold->start(ms);
    else
        m_hold->stop();
}

std::unique_ptr<UdpChannel> QtUdpFactory::createChannel() {
    return std::make_unique<QtUdpChannel>();
}

}  // namespace platform
