#pragma once
// Debian's openarena-server, a real Quake-3-engine dedicated server whose rcon speaks the games'
// datagrams, started on 127.0.0.1 with a free port and a home of its own, for a test suite.

#include "server_process.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

class OpenArenaServer {
public:
    static inline const QString kProgram = QStringLiteral("/usr/games/openarena-server");

    static bool installed() { return QFileInfo(kProgram).isExecutable(); }

    // Starts it with that rcon password and waits up to 20 s for it to answer rcon.
    explicit OpenArenaServer(const QByteArray& rconPassword) : m_port(FreeUdpPort()) {
        // Its own home, so that it writes nothing outside the temporary folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        m_process = std::make_unique<ServerProcess>(
            kProgram, QStringList{"+set", "dedicated",    "1",
                                  "+set", "sv_master1",   "",
                                  "+set", "net_ip",       "127.0.0.1",
                                  "+set", "net_port",     QString::number(m_port),
                                  "+set", "rconpassword", QString::fromLatin1(rconPassword),
                                  "+set", "fs_homepath",  m_home.path(),
                                  "+map", "oa_dm1"},
            environment);
        m_ready = m_process->started() && answersRcon(rconPassword, 20000);
    }

    quint16 port() const { return m_port; }
    bool ready() const { return m_ready; }

private:
    // It answers once its map has loaded.
    bool answersRcon(const QByteArray& password, int timeoutMs) {
        QUdpSocket socket;
        if (!socket.bind(QHostAddress::LocalHost, 0))
            return false;
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < timeoutMs && m_process->running()) {
            socket.writeDatagram(QByteArrayLiteral("\xFF\xFF\xFF\xFFrcon ") + password +
                                     QByteArrayLiteral(" sv_hostname"),
                                 QHostAddress::LocalHost, m_port);
            if (socket.waitForReadyRead(500))
                return true;
        }
        return false;
    }

    QTemporaryDir m_home;
    quint16 m_port;
    std::unique_ptr<ServerProcess> m_process;
    bool m_ready = false;
};

// One server for a whole suite: started before its first case, stopped after its last; every case
// is skipped when the program is not installed.
class OpenArenaSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (OpenArenaServer::installed())
            s_server = new OpenArenaServer("oapw");
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override {
        if (!OpenArenaServer::installed())
            GTEST_SKIP() << OpenArenaServer::kProgram.toStdString() << " is not installed";
        ASSERT_TRUE(s_server && s_server->ready()) << "openarena-server did not answer within 20 s";
        s_port = s_server->port();
    }

    static inline OpenArenaServer* s_server = nullptr;
    static inline quint16 s_port = 0;
};
