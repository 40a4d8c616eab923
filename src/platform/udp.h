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

    // The most datagrams handed over in one read of the socket; the rest follow at the event
    // loop's next pass, so that input and timers run between the shares of a flood.
    static constexpr int kDatagramsPerWake = 64;
    // After a read that left the socket empty, the next read waits this long: datagrams that come
    // close together (a flood) are read a share a wake-up instead of a wake-up each. A channel
    // that stays quiet that long reads the next datagram the moment it comes.
    static constexpr int kHoldMs = 5;
    // A read at a hold's end that takes a full share shows the flood fills a share within the
    // hold: the next hold is half as long, down to this, so the socket is read while the program
    // has the time rather than left to fill its buffer. A read that takes less than half a share
    // lets the hold grow back to kHoldMs.
    static constexpr int kLeastHoldMs = 1;

    virtual ~UdpChannel();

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
    // The length of the next hold.
    int holdMs() const { return m_holdMs; }
    // Reads now what the socket holds (a share), before the program judges a request unanswered:
    // a program stalled past a reply's wait finds its timer due before the datagram the socket
    // has held meanwhile, whose readiness the event loop would only see after it. Nothing while
    // a read is under way (its next datagrams follow it) or the channel is closed.
    void readWaiting();

protected:
    struct Received {
        QByteArray datagram;
        Endpoint from;
    };

    // The socket's side, which each channel supplies: the next datagram it holds (none when it
    // holds none); whether its readiness is to call readSocket() (while on, a socket that holds
    // datagrams calls it at the next pass); and the hold, which calls holdEnded() ms after it is
    // set, unless set to 0 (off) first.
    virtual std::optional<Received> takeDatagram() = 0;
    virtual void watchSocket(bool on) = 0;
    virtual void holdReads(int ms) = 0;

    // One read: up to kDatagramsPerWake datagrams while the channel is open, then a hold when
    // the socket ran dry, else watching again. The channel may be destroyed by a handler.
    void readSocket() { read(false); }
    // The read at a hold's end, which judges the hold's length.
    void holdEnded() { read(true); }
    // Whether a read runs now (in a handler it called).
    bool reading() const { return m_reading > 0; }

private:
    void read(bool atHoldsEnd);

    DatagramHandler m_onDatagram;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_reading = 0;
    int m_holdMs = kHoldMs;
};

class UdpFactory {
public:
    virtual ~UdpFactory() = default;
    virtual std::unique_ptr<UdpChannel> createChannel() = 0;
};

}  // namespace platform
