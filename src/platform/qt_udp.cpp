#include "qt_udp.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <utility>

namespace platform {

namespace {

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

}  // namespace

QtUdpChannel::QtUdpChannel() = default;

QtUdpChannel::~QtUdpChannel() {
    abortLookup();
    if (!m_socket)
        return;
    // A datagram handler may destroy the channel from inside the socket's own readyRead; the
    // socket must outlive that emission.
    if (m_reading) {
        m_socket->disconnect();
        m_socket->close();
        m_socket->deleteLater();
    } else {
        delete m_socket;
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
    if (m_socket && m_socket->state() == QAbstractSocket::BoundState) {
        const bool boundV6 = m_socket->localAddress().protocol() != QAbstractSocket::IPv4Protocol;
        if (boundV6 || !wantsV6)
            return true;
        m_socket->close();
    }
    if (!m_socket) {
        m_socket = new QUdpSocket;
        QObject::connect(m_socket, &QUdpSocket::readyRead, m_socket, [this] { readPending(); });
    }
    return m_socket->bind(wantsV6 ? QHostAddress::Any : QHostAddress::AnyIPv4, 0);
}

void QtUdpChannel::close() {
    abortLookup();
    if (m_socket)
        m_socket->close();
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
    if (m_peer.address.isNull() || !m_socket)
        return false;
    return m_socket->writeDatagram(datagram, m_peer.address, m_peer.port) == datagram.size();
}

quint16 QtUdpChannel::localPort() const {
    return m_open && m_socket ? m_socket->localPort() : 0;
}

void QtUdpChannel::readPending() {
    // One share, and back to the event loop. Each read re-arms the socket's notifier, so while
    // datagrams wait the next pass of the loop brings the next share, after the input and timers
    // that came meanwhile. A queued call of our own would not do: a readyRead that finds the
    // datagrams already read leaves QUdpSocket waiting for a read that never comes, and it
    // signals nothing more.
    const std::shared_ptr<bool> alive = this->alive();
    m_reading = true;
    deliverShare([this] { return m_socket->hasPendingDatagrams(); },
                 [this]() -> std::optional<Received> {
                     const QNetworkDatagram datagram = m_socket->receiveDatagram();
                     if (!datagram.isValid())
                         return std::nullopt;
                     return Received{datagram.data(),
                                     {plainAddress(datagram.senderAddress()),
                                      static_cast<quint16>(datagram.senderPort())}};
                 });
    if (*alive)
        m_reading = false;
}

std::unique_ptr<UdpChannel> QtUdpFactory::createChannel() {
    return std::make_unique<QtUdpChannel>();
}

}  // namespace platform
