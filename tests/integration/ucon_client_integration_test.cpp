// Our UCON client program on real UDP on 127.0.0.1: it listens on the address that routes to the
// game server alone, logs what the game server's address and port send, drops a foreign sender's
// datagrams, and starts a fresh log once the last was taken. The routes it listens by, on the
// system's sockets.
#include "real_wait.h"
#include "server_process.h"

#include "platform/appended_file.h"
#include "platform/system_routes.h"
#include "ucon/ucon_ini.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UconClientProgram, LogsTheServersLinesAndDropsAForeignSenders) {
    platform::QtClock clock;
    // The log is another process's file: no event says it changed, so the waits look often.
    platform::Timer look(clock, 20, true);
    QTemporaryDir chat;
    QUdpSocket server;
    ASSERT_TRUE(server.bind(QHostAddress::LocalHost, 0));
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    const quint16 port = FreeUdpPort();
    ASSERT_NE(port, 0);

    ucon::UconIni ini;
    ini.serverAddress = QHostAddress::LocalHost;
    ini.serverPort = server.localPort();
    ini.myAddress = QHostAddress::LocalHost;
    ini.myPort = port;
    ini.login = QStringLiteral("login");
    ini.password = QStringLiteral("secret");
    QFile file(chat.filePath(QStringLiteral("rurovaz.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ucon::UconIniText(ini));
    file.close();

    QProcess client;
    client.setWorkingDirectory(chat.path());
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral(REZUV_UCON_PROGRAM), {QStringLiteral("ini=rurovaz.ini")});
    ASSERT_TRUE(client.waitForStarted(5000));
    const QString log = chat.filePath(QStringLiteral("pbucon.log"));

    // The client listens once its socket is bound: the first line is sent until it is logged.
    ASSERT_TRUE(RunRealUntil(
        clock,
        [&] {
            if (!bytesOf(log).isEmpty())
                return true;
            server.writeDatagram("Player1\xFAhello", QHostAddress::LocalHost, port);
            return false;
        },
        5000));
    // Not every address listens: the same port on another loopback address is free, and what
    // the server sends there reaches the socket bound there, not the client.
    const QHostAddress other(QStringLiteral("127.0.0.2"));
    QUdpSocket beside;
    ASSERT_TRUE(beside.bind(other, port, QAbstractSocket::DontShareAddress))
        << beside.errorString().toStdString();
    server.writeDatagram(
        "Player4\xFA"
        "elsewhere",
        other, port);
    ASSERT_TRUE(RunRealUntil(
        clock, [&] { return beside.hasPendingDatagrams(); }, 5000));
    // Nor does the client share its own port with another socket.
    QUdpSocket taker;
    EXPECT_FALSE(taker.bind(QHostAddress::LocalHost, port, QAbstractSocket::ShareAddress));
    stranger.writeDatagram(
        "Player2\xFA"
        "forged",
        QHostAddress::LocalHost, port);
    server.writeDatagram("Player3\xFAlast", QHostAddress::LocalHost, port);
    ASSERT_TRUE(RunRealUntil(
        clock, [&] { return bytesOf(log).contains("Player3"); }, 5000));
    QByteArray all = platform::TakeAppended(log).bytes;
    EXPECT_FALSE(all.contains("forged"));
    EXPECT_FALSE(all.contains("elsewhere"));
    EXPECT_TRUE(all.endsWith("->Player3\xFAlast\r\n"));
    EXPECT_FALSE(QFile::exists(log));

    server.writeDatagram(
        "Player1\xFA"
        "again",
        QHostAddress::LocalHost, port);
    ASSERT_TRUE(RunRealUntil(
        clock,
        [&] {
            return bytesOf(log) ==
                   "->Player1\xFA"
                   "again\r\n";
        },
        5000))
        << bytesOf(log).toStdString();

    client.terminate();
    EXPECT_TRUE(client.waitForFinished(5000));
}

TEST(SystemRoutes, TheLocalEndTowardsAPeerIsTheAddressThatRoutesThereAndAFreePort) {
    platform::SystemRoutes routes;
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    const std::optional<platform::Endpoint> local =
        routes.localEndTowards({QHostAddress::LocalHost, peer.localPort()});
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->address, QHostAddress(QHostAddress::LocalHost));
    ASSERT_NE(local->port, 0);
    QUdpSocket listener;
    EXPECT_TRUE(listener.bind(local->address, local->port, QAbstractSocket::DontShareAddress));

    EXPECT_FALSE(routes.localEndTowards({QHostAddress(), 28960}).has_value());
    EXPECT_FALSE(routes.localEndTowards({QHostAddress::LocalHost, 0}).has_value());
}

TEST(UconClientProgram, EndsAtOnceWithoutItsSettings) {
    QTemporaryDir chat;
    QProcess client;
    client.setWorkingDirectory(chat.path());
    client.start(QStringLiteral(REZUV_UCON_PROGRAM), {QStringLiteral("ini=rurovaz.ini")});
    ASSERT_TRUE(client.waitForFinished(5000));
    EXPECT_EQ(client.exitCode(), 2);
    EXPECT_TRUE(client.readAllStandardError().startsWith("rezuv-ucon: cannot read rurovaz.ini"));
}

}  // namespace
