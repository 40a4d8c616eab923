#pragma once
// The rcon socket: one UDP peer, two states, datagrams in and out.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

struct Endpoint {
    QHostAddress address;
    quint16 port = 0;

    bool operator==(const Endpoint& other) const {
        return port == other.port &&
               address.isEqual(other.address, QHostAddress::ConvertV4MappedToIPv4);
    }
};

class UdpChannel {
public:
    enum class State { Closed, Open };
    using DatagramHandler = std::function<void(const QByteArray& datagram, const Endpoint& from)>;

    virtual ~UdpChannel() = default;

    // Makes host:port the peer and opens the channel. host is a name or a dotted address; a name
    // that does not resolve still opens the channel, whose sends then fail.
    virtual void open(const QString& host, quint16 port) = 0;
    virtual void close() = 0;
    virtual State state() const = 0;
    // The peer as resolved by open(); a null address when the name did not resolve.
    virtual Endpoint peer() const = 0;
    // One datagram to the peer. False when the channel is closed or the send failed.
    virtual bool send(const QByteArray& datagram) = 0;

    // Called once for every datagram received while open, from whatever sender.
    void setOnDatagram(DatagramHandler handler) { m_onDatagram = std::move(handler); }

protected:
    void deliver(const QByteArray& datagram, const Endpoint& from) {
        if (m_onDatagram)
            m_onDatagram(datagram, from);
    }

private:
    DatagramHandler m_onDatagram;
};

class UdpFactory {
public:
    virtual ~UdpFactory() = default;
    virtual std::unique_ptr<UdpChannel> createChannel() = 0;
};

}  // namespace platform
