// rezuv-ucon ini=<settings file>
// Our UCON client: reads its settings (ucon_ini.h) from the file named, relative to the working
// folder, listens on their UDP port at the address that routes to the game server, and appends
// every line the game server streams to it (ucon_stream.h) to pbucon.log in the working folder.
// Runs until it is ended.
#include "ucon_ini.h"
#include "ucon_receiver.h"
#include "ucon_stream.h"

#include "platform/system_routes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "rezuv-ucon: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1 || !args[0].startsWith(QLatin1String("ini=")))
        return fail(QStringLiteral("usage: rezuv-ucon ini=<settings file>"));
    const QString iniPath = args[0].mid(4);
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(iniPath, file.errorString()));
    QString error;
    const std::optional<ucon::UconIni> ini = ucon::ParseUconIni(file.readAll(), &error);
    file.close();
    if (!ini)
        return fail(QStringLiteral("%1: %2").arg(iniPath, error));

    ucon::UconReceiver receiver(*ini, QDir::current().filePath(QLatin1String(ucon::kLogName)));
    // Only the address that routes to the game server listens, not every one of this machine:
    // the server's datagrams come in there, also when the public address is a router's that
    // forwards the port. The receiver then takes the server's own alone.
    const std::optional<platform::Endpoint> local =
        platform::SystemRoutes().localEndTowards({ini->serverAddress, ini->serverPort});
    if (!local)
        return fail(QStringLiteral("no address of this machine reaches the game server %1")
                        .arg(ini->serverAddress.toString()));
    // Not shared either: no other program may bind the port beside it and take the stream.
    QUdpSocket socket;
    if (!socket.bind(local->address, ini->myPort, QAbstractSocket::DontShareAddress))
        return fail(QStringLiteral("cannot listen on %1:%2: %3")
                        .arg(local->address.toString())
                        .arg(ini->myPort)
                        .arg(socket.errorString()));
    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&socket, &receiver] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (!datagram.isValid())
                break;
            const platform::Endpoint from{datagram.senderAddress(), quint16(datagram.senderPort())};
            switch (receiver.receive(datagram.data(), from)) {
                case ucon::UconReceiver::Outcome::NotLogged:
                    std::fprintf(stderr, "rezuv-ucon: cannot append to %s\n", ucon::kLogName);
                    break;
                case ucon::UconReceiver::Outcome::LogFull:
                    std::fprintf(stderr,
                                 "rezuv-ucon: %s is full; chat lines are dropped until the chat "
                                 "monitor has read it\n",
                                 ucon::kLogName);
                    break;
                default:
                    break;
            }
        }
    });
    return app.exec();
}
