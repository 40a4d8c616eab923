#pragma once
// The rcon socket: one UDP peer, two states, datagrams in and out.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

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

    // The most datagrams handed over in one wake-up of the socket; the rest follow at the event
    // loop's next pass, so that input and timers run between the shares of a flood.
    static constexpr int kDatagramsPerWake = 64;

    virtual ~UdpChannel() { *m_alive = false; }

    // Makes host:port the peer and opens the channel at once. host is a name or a dotted
    // address; a name is looked up without blocking: datagrams sent before the answer wait for
    // it and then go to the address found. A name that does not resolve still opens the
    // channel; what waited is dropped and later sends fail.
    virtual void open(const QString& host, quint16 port) = 0;
    virtual void close() = 0;
    virtual State state() const = 0;
    // The peer as resolved by open(); a null address while the name is looked up and when it did
    // not resolve.
    virtual Endpoint peer() const = 0;
    // One datagram to the peer, or kept until the lookup answers. False when the channel is
    // closed, the name did not resolve or the send failed.
    virtual bool send(const QByteArray& datagram) = 0;

    // Called once for every datagram received while open, from whatever sender, in the order
    // the socket took them.
    void setOnDatagram(DatagramHandler handler) { m_onDatagram = std::move(handler); }

protected:
    struct Received {
        QByteArray datagram;
        Endpoint from;
    };

    // One wake-up's share of what the socket holds: up to kDatagramsPerWake datagrams from
    // take() while hasPending() and the channel is open. True when more wait, for the caller to
    // carry on at the next pass; false also when a handler destroyed the channel.
    template <typename HasPending, typename Take>
    bool deliverShare(HasPending hasPending, Take take) {
        const std::shared_ptr<bool> alive = m_alive;
        for (int n = 0; n < kDatagramsPerWake; ++n) {
            if (state() != State::Open || !hasPending())
                return false;
            const std::optional<Received> received = take();
            if (!received)
                return false;
            if (m_onDatagram)
                m_onDatagram(received->datagram, received->from);
            if (!*alive)
                return false;
        }
        return state() == State::Open && hasPending();
    }

    // Lets a read that resumes later notice that the channel is gone.
    std::shared_ptr<bool> alive() const { return m_alive; }

private:
    DatagramHandler m_onDatagram;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class UdpFactory {
public:
    virtual ~UdpFactory() = default;
    virtual std::unique_ptr<UdpChannel> createChannel() = 0;
};

}  // namespace platform
