/*
 * Sends one echo by an ICMP datagram socket or, where no such socket can be made, by running the
 * ping program and reading its output. The socket path waits on a notifier and a timer that share
 * one callback, and the first to finish tears the rest down. The program path turns exit code and
 * text into the same result type. Results known before any waiting starts are put off to the next
 * turn of the event loop, so the caller is never called back from inside echo in those cases.
 */
#include "icmp_echo.h"

#include "process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr char kPayload[] = "Echo This";
constexpr unsigned char kEchoRequest = 8;
constexpr unsigned char kEchoReply = 0;
// The ping program waits in whole seconds; a reading later than the caller's limit is dropped.
constexpr int kProgramWaitSeconds = 1;
// Longer than the ping program's own wait, so that it normally ends by itself and its exit code
// can be read.
constexpr int kProgramLimitMs = 3000;

// Runs done on the next turn of the event loop, never inside the caller.
void later(std::function<void(const EchoResult&)> done, EchoResult result) {
    // The application object is the context, so it must exist by now, and done runs in its thread.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [done = std::move(done), result = std::move(result)] { done(result); });
}

EchoResult unavailable(const QString& reason) {
    return {EchoResult::Kind::Unavailable, 0, reason};
}

}  // namespace

IcmpEchoService::IcmpEchoService(ProcessLauncher* process, QString pingProgram)
    : m_process(process), m_pingProgram(std::move(pingProgram)) {}

void IcmpEchoService::echo(const QString& address, int timeoutMs,
                           std::function<void(const EchoResult&)> done) {
    if (!IsDottedIPv4(address)) {
        // A default result is NoAnswer with 0 ms; the empty braces further down mean the same.
        later(std::move(done), {});
        return;
    }
    // Non-blocking, so that a read with nothing to fetch returns at once instead of stopping the
    // event loop.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        echoBySocket(fd, address, timeoutMs, std::move(done));
        return;
    }
    // EACCES: the user's group is outside net.ipv4.ping_group_range.
    echoByProgram(address, timeoutMs, std::move(done));
}

// Takes over fd: it is closed here when the send fails, otherwise by end.
void IcmpEchoService::echoBySocket(int fd, const QString& address, int timeoutMs,
                                   std::function<void(const EchoResult&)> done) {
    // The kernel sets the identifier and the checksum of a datagram echo.
    QByteArray packet(8, '\0');
    packet[0] = char(kEchoRequest);
    // Tells this echo's reply from others. It is sent high byte first: 258 goes out as 1 and 2,
    // and the reply is read back as (1 << 8) | 2.
    const quint16 sequence = ++m_sequence;
    packet[6] = char(sequence >> 8);
    packet[7] = char(sequence & 0xff);
    // The literal's closing zero is left out: 8 header bytes and 9 of text make 17.
    packet.append(kPayload, int(sizeof kPayload) - 1);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    // toIPv4Address gives host byte order, while the socket address needs network order.
    to.sin_addr.s_addr = htonl(QHostAddress(address).toIPv4Address());
    if (::sendto(fd, packet.constData(), size_t(packet.size()), 0,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        ::close(fd);
        // A failed send counts as no answer to this echo; the ping program is not tried after it.
        later(std::move(done), {});
        return;
    }

    auto* notifier =
        new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, QCoreApplication::instance());
    // Shared because end is copied into both the notifier's handler and the timer: whichever runs
    // first empties it, and the other then finds nothing to do.
    auto finish = std::make_shared<std::function<void(const EchoResult&)>>(std::move(done));
    auto watch = std::make_shared<QElapsedTimer>();
    watch->start();
    auto end = [notifier, fd, finish](const EchoResult& result) {
        if (!*finish)
            return;
        const auto callback = std::exchange(*finish, nullptr);
        // The notifier is disabled before the close, as the descriptor's number may be reused
        // while the notifier still awaits deletion. Deletion is deferred because this may be
        // running inside the notifier's own signal. The callback comes last, when nothing of this
        // echo is left open.
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(fd);
        callback(result);
    };
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [fd, sequence, watch, end, timeoutMs] {
                         unsigned char reply[512];
                         const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
                         // Also covers a failed read (-1). The echo stays open, and a later reply
                         // or the timer ends it.
                         if (n < 8)
                             return;
                         // A datagram ICMP socket delivers the message without its IP header, so
                         // the type is byte 0 and the sequence bytes 6 and 7.
                         const quint16 got = quint16((reply[6] << 8) | reply[7]);
                         if (reply[0] != kEchoReply || got != sequence)
                             return;
                         const int elapsed = int(watch->elapsed());
                         // A busy event loop may deliver a late reply before the timer has fired,
                         // so the limit is checked here too.
                         if (elapsed > timeoutMs)
                             end({});
                         else
                             end({EchoResult::Kind::Answer, elapsed, {}});
                     });
    // With the notifier as context, the timer's call is dropped once the notifier is deleted.
    QTimer::singleShot(timeoutMs, notifier, [end] { end({}); });
}

void IcmpEchoService::echoByProgram(const QString& address, int timeoutMs,
                                    std::function<void(const EchoResult&)> done) {
    // A program given to the constructor wins over the search of PATH.
    const QString program = m_pingProgram.isEmpty()
                                ? QStandardPaths::findExecutable(QStringLiteral("ping"))
                                : m_pingProgram;
    if (!m_process || program.isEmpty()) {
        later(std::move(done),
              unavailable(QStringLiteral("ICMP datagram sockets are not allowed for this user "
                                         "(net.ipv4.ping_group_range) and no ping program was "
                                         "found")));
        return;
    }
    // The address is four decimal parts: it cannot be read as an option.
    const QStringList args{QStringLiteral("-n"),
                           QStringLiteral("-c"),
                           QStringLiteral("1"),
                           QStringLiteral("-W"),
                           QString::number(kProgramWaitSeconds),
                           address};
    m_process->run(program, args, kProgramLimitMs,
                   [done = std::move(done), timeoutMs](const ProcessLauncher::RunResult& run) {
                       // Checked first, since the exit code and output mean something only for a
                       // program that ran to its end.
                       if (!run.started) {
                           done(
                               unavailable(QStringLiteral("the ping program could not be "
                                                          "started")));
                           return;
                       }
                       if (run.timedOut) {
                           done({});
                           return;
                       }
                       done(ReadPingOutput(run.exitCode, run.output, timeoutMs));
                   });
}

// A success without a readable time is no answer. Other exit codes are sorted into failures of
// this one echo (NoAnswer) and failures of the machine (Unavailable, with the first line of output
// as the reason).
EchoResult ReadPingOutput(int exitCode, const QByteArray& output, int timeoutMs) {
    const QString text = QString::fromLocal8Bit(output);
    if (exitCode == 0) {
        static const QRegularExpression time(QStringLiteral("time[=<]([0-9]+(?:\\.[0-9]+)?) ?ms"));
        const QRegularExpressionMatch match = time.match(text);
        if (!match.hasMatch())
            return {};
        // Rounded to the nearest millisecond before the limit is applied: "time=12.6 ms" gives 13,
        // "time=0.045 ms" gives 0, and 1000.4 still passes a limit of 1000.
        const int ms = int(match.captured(1).toDouble() + 0.5);
        if (ms > timeoutMs)
            return {};
        return {EchoResult::Kind::Answer, ms, {}};
    }
    // Ping exits with 1 when no reply came; for other codes the text decides.
    if (exitCode == 1 || IsTransientPingFailure(text))
        return {};
    const QString first = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    return unavailable(first.isEmpty() ? QStringLiteral("the ping program failed") : first);
}

bool IsTransientPingFailure(const QString& output) {
    // A failure to send or connect concerns this echo, not the machine: the network or the route
    // may be back for the next one. A failure to make the socket, a refused permission or a bad
    // argument lasts.
    static const QRegularExpression transient(
        QStringLiteral("\\b(connect|sendmsg|sendto|recvmsg): |unreachable|No route to host|"
                       "Network is down|No buffer space available|Cannot assign requested "
                       "address|Temporary failure in name resolution"),
        QRegularExpression::CaseInsensitiveOption);
    // "connect: Network is unreachable" matches, while "socket: Operation not permitted" does not
    // and so is reported as Unavailable.
    return transient.match(output).hasMatch();
}

}  // namespace platform
