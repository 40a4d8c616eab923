/*
 * Carries datagrams between a UDP socket and the simulated server. Arriving requests are drained
 * in one loop, handed to the server with the milliseconds since construction, logged if a log is
 * set, and answered. Replies and chat stream lines leave through the same send step, which applies
 * the delay. The server is held by reference and keeps a callback into this object, so it must
 * outlive the host's use.
 */
#include "udp_server_host.h"

#include "request_log.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace simserver {

UdpServerHost::UdpServerHost(SimGameServer& server)
    : m_server(server), m_socket(std::make_unique<QUdpSocket>()) {
    m_sinceStart.start();
    QObject::connect(m_socket.get(), &QUdpSocket::readyRead, m_socket.get(),
                     [this] { readPending(); });
    // The chat stream leaves from the server's own socket, as its replies do.
    m_server.setUconSender([this](const SimGameServer::UconDatagram& datagram) {
        send(datagram.bytes, {datagram.address, datagram.port});
    });
}

UdpServerHost::~UdpServerHost() = default;

bool UdpServerHost::listen(const QHostAddress& address, quint16 port, QString* error) {
    if (m_socket->bind(address, port))
        return true;
    *error = m_socket->errorString();
    return false;
}

QHostAddress UdpServerHost::address() const {
    return m_socket->localAddress();
}

quint16 UdpServerHost::port() const {
    return m_socket->localPort();
}

void UdpServerHost::readPending() {
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram request = m_socket->receiveDatagram();
        if (!request.isValid())
            break;
        // Not every datagram is recorded as a request. The growth of the list tells whether its
        // last entry belongs to this datagram; without that test an older entry could be taken for
        // it, or an empty list read.
        const std::size_t before = m_server.requests().size();
        const QList<QByteArray> replies =
            m_server.handle(request.data(), m_sinceStart.elapsed(), request.senderAddress());
        const bool recorded = m_server.requests().size() > before;
        if (recorded && m_server.requests().back().passwordMatched)
            m_client = {request.senderAddress(), quint16(request.senderPort())};
        if (m_log) {
            const QTime now = QTime::currentTime();
            m_log(recorded ? RequestLogLine(now, m_server.requests().back())
                           : StrangerLogLine(now, request.data().size()));
        }
        for (const QByteArray& reply : replies)
            send(reply, {request.senderAddress(), quint16(request.senderPort())});
    }
}

void UdpServerHost::send(const QByteArray& datagram, const Client& to) {
    // Without a delay the datagram is written before send returns. Otherwise the timer keeps its
    // own copies, and it is dropped if the socket is destroyed first.
    if (m_replyDelayMs <= 0) {
        write(datagram, to);
        return;
    }
    // Precise timers of one delay fire in the order they were started.
    QTimer::singleShot(m_replyDelayMs, Qt::PreciseTimer, m_socket.get(),
                       [this, datagram, to] { write(datagram, to); });
}

void UdpServerHost::write(const QByteArray& datagram, const Client& to) {
    m_socket->writeDatagram(datagram, to.address, to.port);
}

}  // namespace simserver
