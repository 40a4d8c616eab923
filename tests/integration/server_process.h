#pragma once
// A game server program an integration test starts on 127.0.0.1 and ends by its own process id
// (never by name), and a free UDP port to start it on.

#include <QElapsedTimer>
#include <QProcess>
#include <QUdpSocket>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/prctl.h>

inline quint16 FreeUdpPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

class ServerProcess {
public:
    ServerProcess(
        const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test die before the destructor runs, the server goes with it.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(program, arguments);
    }
    ~ServerProcess() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool started() { return m_process.waitForStarted(5000); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

    // Waits for an output line that starts with prefix; false when none came within timeoutMs.
    bool waitForLine(const QString& prefix, int timeoutMs) {
        return waitForLineWhere([&prefix](const QString& line) { return line.startsWith(prefix); },
                                timeoutMs)
            .has_value();
    }
    // The first output line that holds; none when no such line came within timeoutMs.
    std::optional<QString> waitForLineWhere(const std::function<bool(const QString&)>& holds,
                                            int timeoutMs) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_process.readLine());
                if (holds(line))
                    return line;
            }
            if (!running())
                return std::nullopt;
            m_process.waitForReadyRead(100);
        }
        return std::nullopt;
    }

private:
    QProcess m_process;
};
