#pragma once
// The real rcon socket on QUdpSocket.

#include "udp.h"

class QUdpSocket;

namespace platform {

class QtUdpChannel : public UdpChannel {
public:
    QtUdpChannel();
    ~QtUdpChannel() override;

    void open(const QString& host, quint16 port) override;
    void close() override;
    State state() const override { return m_open ? State::Open : State::Closed; }
    Endpoint peer() const override { return m_peer; }
    bool send(const QByteArray& datagram) override;

private:
    void readPending();

    QUdpSocket* m_socket = nullptr;
    bool m_open = false;
    Endpoint m_peer;
};

class QtUdpFactory : public UdpFactory {
public:
    std::unique_ptr<UdpChannel> createChannel() override;
};

}  // namespace platform
