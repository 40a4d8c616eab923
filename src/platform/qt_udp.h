#pragma once
// The real rcon socket: a UDP socket of the system's, watched by the event loop, so that the
// channel decides itself when it reads (and holds between reads under a flood).

#include "udp.h"

#include <QByteArray>
#include <QList>

#include <memory>

class QObject;
class QSocketNotifier;
class QTimer;

namespace platform {

class QtUdpChannel : public UdpChannel {
public:
    QtUdpChannel();
    ~QtUdpChannel() override;
    QtUdpChannel(const QtUdpChannel&) = delete;
    QtUdpChannel& operator=(const QtUdpChannel&) = delete;

    // Looks a name up in the background (an IPv4 address when the name has one) and binds an
    // ephemeral local port. Opening an open channel keeps its port and changes the peer.
    void open(const QString& host, quint16 port) override;
    void close() override;
    State state() const override { return m_open ? State::Open : State::Closed; }
    Endpoint peer() const override { return m_peer; }
    bool send(const QByteArray& datagram) override;

    // The bound local port; 0 while closed.
    quint16 localPort() const;
    // The receive buffer asked of the system, and what it granted the socket (0 without one).
    static constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
    int receiveBufferBytes() const;

private:
    std::optional<Received> takeDatagram() override;
    void watchSocket(bool on) override;
    void holdReads(int ms) override;
    bool bindFor(const QHostAddress& peer);
    void closeSocket();
    void lookedUp(const QHostAddress& address);
    void abortLookup();
    bool write(const QByteArray& datagram);

    // The socket (-1: none), whether it takes IPv6 as well as IPv4, its watcher and the hold.
    int m_fd = -1;
    bool m_dualStack = false;
    int m_receiveBuffer = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_hold;
    QByteArray m_buffer;
    bool m_open = false;
    Endpoint m_peer;
    // The lookup under way (-1: none), its answers' receiver, and what was sent meanwhile.
    int m_lookupId = -1;
    std::unique_ptr<QObject> m_lookupContext;
    QList<QByteArray> m_waiting;
};

class QtUdpFactory : public UdpFactory {
public:
    std::unique_ptr<UdpChannel> createChannel() override;
};

}  // namespace platform
