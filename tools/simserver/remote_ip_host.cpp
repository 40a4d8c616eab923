/*
 * Answers small HTTP requests on a TCP port with the caller's address as plain text. Accepted
 * connections each get handlers that wait for the end of the request headers, write one response
 * and close; the socket then deletes itself.
 */
#include "remote_ip_host.h"

#include <QTcpSocket>

namespace simserver {

namespace {

// A request larger than this is no request of ours.
constexpr qsizetype kMaxRequest = 8192;

QByteArray response(const char* status, const QByteArray& body) {
    return QByteArray("HTTP/1.0 ") + status +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

bool RemoteIpHost::listen(const QHostAddress& address, quint16 port, QString* error) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    if (m_server.listen(address, port))
        return true;
    *error = m_server.errorString();
    return false;
}

void RemoteIpHost::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            // Peeking leaves the bytes in the socket, so a request that comes in pieces is seen
            // from its start each time more arrives.
            const QByteArray request = socket->peek(kMaxRequest);
            if (!request.contains("\r\n\r\n") && request.size() < kMaxRequest)
                return;
            const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
            // A query is allowed, so "/remoteip.php?x=1" matches while "/remoteip.phpx" gets 404.
            const bool lookup =
                words.size() == 3 && words[0] == "GET" &&
                (words[1] == "/remoteip.php" || words[1].startsWith("/remoteip.php?"));
            const QHostAddress caller(socket->peerAddress().toIPv4Address());
            socket->write(lookup ? response("200 OK", caller.toString().toLatin1())
                                 : response("404 Not Found", "not found\n"));
            // Closes only after the response has been written out.
            socket->disconnectFromHost();
        });
    }
}

}  // namespace simserver
