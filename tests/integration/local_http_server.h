#pragma once
// A tiny HTTP responder on 127.0.0.1 for one test: every request gets the one answer the test
// set (a status and a body), or no answer at all. It listens on a free port and stops with the
// object.

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

class LocalHttpServer {
public:
    LocalHttpServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }
    ~LocalHttpServer() {
        m_server.close();
        for (const QPointer<QTcpSocket>& socket : m_sockets)
            delete socket.data();
    }

    bool listening() const { return m_server.isListening(); }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

    // No answer set: requests are read and left unanswered.
    void answer(int status, QByteArray body) { m_answer = Answer{status, std::move(body)}; }

    // The request lines received ("GET /path HTTP/1.1").
    const QStringList& requests() const { return m_requests; }

private:
    struct Answer {
        int status;
        QByteArray body;
    };

    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            m_sockets.append(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_requests << QString::fromLatin1(pending.left(pending.indexOf("\r\n")));
        pending.clear();
        if (!m_answer)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(m_answer->status) + " Status\r\n" +
                      "Content-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(m_answer->body.size()) + "\r\nConnection: close\r\n\r\n" +
                      m_answer->body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket*, QByteArray> m_pending;
    std::optional<Answer> m_answer;
    QStringList m_requests;
};
