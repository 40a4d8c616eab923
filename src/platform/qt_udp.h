#pragma once
// The real rcon socket on QUdpSocket.

#include "udp.h"

class QUdpSocket;

namespace platform {

class QtUdpChannel : public UdpChannel {
public:
    QtUdpChannel();
    ~QtUdpChannel() override;
    QtUdpChannel(const QtUdpChannel&) = delete;
    QtUdpChannel& operator=(const QtUdpChannel&) = delete;

    // Resolves a name on the spot (an IPv4 address when the name has one) and binds an
    // ephemeral local port. Opening an open channel keeps its port and changes the peer.
    void open(const QString& host, quint16 port) override;
    void close() override;
    State state() const override { return m_open ? State::Open : State::Closed; }
    Endpoint peer() const override { return m_peer; }
    bool send(const QByteArray& datagram) override;

    // The bound local port; 0 while closed.
    quint16 localPort() const;

private:
    // The socket's readyRead: one share of what it holds.
    void readPending();
    bool bindFor(const QHostAddress& peer);

    QUdpSocket* m_socket = nullptr;
    bool m_open = false;
    bool m_reading = false;
    Endpoint m_peer;
};

class QtUdpFactory : public UdpFactory {
public:
    std::unique_ptr<UdpChannel> createChannel() override;
};

}  // namespace platform
