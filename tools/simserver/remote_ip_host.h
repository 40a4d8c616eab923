#pragma once
// The web server's public-address service, for trying the chat monitor on one machine: every
// HTTP GET of /remoteip.php is answered with the caller's address as the server sees it, as the
// product's remoteip.php does; anything else gets 404.

#include <QHostAddress>
#include <QTcpServer>

namespace simserver {

class RemoteIpHost {
public:
    // Listens on address:port; false with the error text.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept();

    QTcpServer m_server;
};

}  // namespace simserver
