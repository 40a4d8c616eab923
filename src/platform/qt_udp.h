#pragma once
// The real rcon socket on QUdpSocket.

#include "udp.h"

#include <QList>

#include <memory>

class QObject;
class QUdpSocket;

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

private:
    // The socket's readyRead: one share of what it holds.
    void readPending();
    bool bindFor(const QHostAddress& peer);
    void lookedUp(const QHostAddress& address);
    void abortLookup();
    bool write(const QByteArray& datagram);

    QUdpSocket* m_socket = nullptr;
    bool m_open = false;
    bool m_reading = false;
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
