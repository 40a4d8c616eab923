#pragma once
// The real EchoService on Linux, with no privilege of its own: an ICMP datagram socket where
// net.ipv4.ping_group_range admits the user, else the system's ping program run with an argument
// list through the process service. No raw socket, no setuid; nothing blocks the UI thread.

#include "echo.h"

#include <QByteArray>

namespace platform {

class ProcessLauncher;

class IcmpEchoService : public EchoService {
public:
    // process runs the ping program when no datagram socket is allowed; null: no fallback.
    // pingProgram: the program's path, empty to look for "ping" on the PATH.
    explicit IcmpEchoService(ProcessLauncher* process, QString pingProgram = QString());

    void echo(const QString& address, int timeoutMs,
              std::function<void(const EchoResult&)> done) override;

private:
    void echoBySocket(int fd, const QString& address, int timeoutMs,
                      std::function<void(const EchoResult&)> done);
    void echoByProgram(const QString& address, int timeoutMs,
                       std::function<void(const EchoResult&)> done);

    ProcessLauncher* m_process;
    QString m_pingProgram;
    quint16 m_sequence = 0;
};

// What the ping program's output and exit code say: 0 with a "time=" answers; 1 is no answer,
// and so is a failure of this one echo ("connect: Network is unreachable", exit code 2); any
// other failure (the program could not ping at all) makes the echo unavailable.
EchoResult ReadPingOutput(int exitCode, const QByteArray& output, int timeoutMs);

// Whether a failed ping program's output names a failure of the network or the route, which the
// next echo may not meet, rather than one of this machine's set-up.
bool IsTransientPingFailure(const QString& output);

}  // namespace platform
