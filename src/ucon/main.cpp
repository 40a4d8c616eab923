// rezuv-ucon ini=<settings file>
// Our UCON client: reads its settings (ucon_ini.h) from the file named, relative to the working
// folder, listens on their UDP port and appends every line the game server streams to it
// (ucon_stream.h) to pbucon.log in the working folder. Runs until it is ended.
#include "ucon_ini.h"
#include "ucon_receiver.h"
#include "ucon_stream.h"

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
    QUdpSocket socket;
    // The public address may be the router's, not one of this machine's: every local address
    // listens, and the receiver takes the server's datagrams alone.
    if (!socket.bind(QHostAddress::AnyIPv4, ini->myPort))
        return fail(QStringLiteral("cannot listen on port %1: %2")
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
