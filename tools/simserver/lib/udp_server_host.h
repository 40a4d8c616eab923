#pragma once
// Puts a SimGameServer on a real UDP socket: every datagram in goes to the server with the
// time since start, every reply goes back to its sender (a set delay later, as from a server far
// away).

#include "sim_game_server.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>

class QUdpSocket;

namespace simserver {

class UdpServerHost {
public:
    explicit UdpServerHost(SimGameServer& server);
    ~UdpServerHost();
    UdpServerHost(const UdpServerHost&) = delete;
    UdpServerHost& operator=(const UdpServerHost&) = delete;

    // Binds address:port (port 0 picks a free one); false with the socket's error text.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    // Called with a line for every datagram received (RequestLogLine).
    void setLog(std::function<void(const QString& line)> log) { m_log = std::move(log); }
    // Every datagram the server sends (replies, the chat stream) leaves this much later, in the
    // order it was sent: the link of a server on another continent. 0 (the default): at once.
    void setReplyDelayMs(int ms) { m_replyDelayMs = ms; }
    QHostAddress address() const;
    quint16 port() const;

    // The sender of the last request that carried the rcon password: the connected program.
    // A null address before the first.
    struct Client {
        QHostAddress address;
        quint16 port = 0;
    };
    const Client& client() const { return m_client; }
    // One datagram from the server's own socket, as its replies leave.
    void send(const QByteArray& datagram, const Client& to);

private:
    void readPending();
    void write(const QByteArray& datagram, const Client& to);

    SimGameServer& m_server;
    std::unique_ptr<QUdpSocket> m_socket;
    QElapsedTimer m_sinceStart;
    std::function<void(const QString&)> m_log;
    Client m_client;
    int m_replyDelayMs = 0;
};

}  // namespace simserver
