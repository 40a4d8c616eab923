// The simserver program on real UDP at 127.0.0.1, spoken to through the program's own channel.
// Every wait is bounded; the server is stopped by its process id.
#include "platform/qt_http.h"
#include "platform/qt_udp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Ten bytes: four 0xFF and "print" with its line break. Tests either compare a whole reply with
// this in front or cut it off with mid(kPrint.size()) to get at the text.
const QByteArray kPrint = QByteArrayLiteral("\xFF\xFF\xFF\xFFprint\n");

// Checks the condition before each round of events, so one that already holds returns at once, and
// once more at the end, so that what came true in the last round still counts. The condition runs
// many times: one that reads process output has to append to what it read before.
bool waitFor(const std::function<bool()>& done, int maxMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < maxMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Binding to port 0 lets the system pick a free port. 0 as a result means that the bind failed;
// start() asserts against it.
quint16 freePort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    // Read while the probe is still bound; the close then frees the port for the server to take.
    const quint16 port = probe.localPort();
    probe.close();
    return port;
}

// The password and the command go in as they are, without quotes or a closing line break, so a
// command may hold spaces: "g_password hidden" is a name and its value.
QByteArray rcon(const QByteArray& password, const QByteArray& command) {
    return QByteArrayLiteral("\xFF\xFF\xFF\xFFrcon ") + password + ' ' + command;
}

// Runs one server process and one channel to it for each test. A test calls start() itself,
// because the options differ; its assertions only return from start(), so each call is wrapped in
// ASSERT_NO_FATAL_FAILURE to end the test as well. TearDown then closes the channel and stops the
// server.
class SimserverProgram : public testing::Test {
protected:
    void SetUp() override {
        program = qEnvironmentVariable("REZUV_SIMSERVER");
        if (program.isEmpty())
            GTEST_SKIP() << "REZUV_SIMSERVER is not set";
    }

    // Starts the program with the game options and waits for its ready line.
    void start(const QStringList& extra) {
        // Chosen here and given on the command line, so the test knows the port before the server
        // speaks.
        port = freePort();
        ASSERT_NE(port, 0);
        process.start(program, QStringList{QStringLiteral("--port"), QString::number(port),
                                           QStringLiteral("--rcon"), QStringLiteral("secret")} +
                                   extra);
        ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
        const QByteArray ready = QStringLiteral("simserver: %1 on 127.0.0.1:%2\n")
                                     .arg(extra.value(1))
                                     .arg(port)
                                     .toLatin1();
        QByteArray output;
        // An exit ends the wait too, so a server that refuses its options is reported at once and
        // not after 5 s. That is why the assertion below looks for the ready line again.
        const bool started = waitFor(
            [&] {
                output += process.readAllStandardOutput();
                return output.contains(ready) || process.state() == QProcess::NotRunning;
            },
            5000);
        ASSERT_TRUE(started && output.contains(ready))
            << output.constData() << process.readAllStandardError().constData();

        // Set before the channel opens, so that no datagram can come while there is no handler.
        channel.setOnDatagram([this](const QByteArray& datagram, const platform::Endpoint& from) {
            replies.append(datagram);
            senders.append(from);
        });
        // A numeric address needs no look-up: the channel has to be open as soon as the call
        // returns.
        channel.open(QStringLiteral("127.0.0.1"), port);
        ASSERT_EQ(channel.state(), platform::UdpChannel::State::Open);
    }

    void TearDown() override {
        channel.close();
        // Also the way out after a skipped test or a failed start, where there is no process to
        // signal.
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        // A server still alive 5 s after SIGTERM is killed so that it does not outlive the test,
        // and that counts as a failure. The return passes over the exit checks, which a killed
        // process could not meet.
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
            ADD_FAILURE() << "simserver ignored SIGTERM";
            return;
        }
        // Qt reports a process that a signal ended as a crash, so a normal exit with code 0 shows
        // that the server handles SIGTERM and ends by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QString program;
    QProcess process;
    quint16 port = 0;
    platform::QtUdpChannel channel;
    // Raw datagrams in order of arrival, prefix included. senders grows in step, so the same index
    // means the same datagram, but only as long as a test clears neither list alone.
    QList<QByteArray> replies;
    QList<platform::Endpoint> senders;
};

TEST_F(SimserverProgram, AnswersACvarQueryFromItsOwnAddress) {
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--game"), QStringLiteral("cod4")}));
    ASSERT_TRUE(channel.send(rcon("secret", "gamename")));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 3000));
    // The whole datagram is compared, so the prefix, the colour codes, the default and the line
    // about the domain all have to match.
    EXPECT_EQ(replies[0], kPrint +
                              "\"gamename\" is: \"Call of Duty 4^7\" default: \"Call of Duty "
                              "4^7\"\n  Domain is any text\n");
    // The reply has to come from the very port that was asked, not from another socket of the
    // server.
    EXPECT_EQ(senders[0], (platform::Endpoint{QHostAddress(QHostAddress::LocalHost), port}));
}

TEST_F(SimserverProgram, ANameIsLookedUpWithoutWaitingAndWhatWasSentMeanwhileArrives) {
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--game"), QStringLiteral("cod4")}));
    // A second channel, since the fixture's own was opened by number and never goes through the
    // resolver.
    platform::QtUdpChannel byName;
    QList<QByteArray> answers;
    byName.setOnDatagram(
        [&](const QByteArray& datagram, const platform::Endpoint&) { answers.append(datagram); });
    byName.open(QStringLiteral("localhost"), port);
    // Open before the resolver answered; the request goes out once it has.
    EXPECT_EQ(byName.state(), platform::UdpChannel::State::Open);
    // Accepted although the peer's address may still be unknown; the answer awaited below proves
    // that the request was kept and not lost.
    EXPECT_TRUE(byName.send(rcon("secret", "gamename")));
    ASSERT_TRUE(waitFor([&] { return !answers.isEmpty(); }, 3000));
    EXPECT_TRUE(answers[0].contains("Call of Duty 4"));
}

TEST_F(SimserverProgram, LogsEveryDatagramWithItsPasswordsMasked) {
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("received.log"));
    ASSERT_NO_FATAL_FAILURE(
        start({QStringLiteral("--game"), QStringLiteral("cod"), QStringLiteral("--log"), logFile}));
    // Its reply is awaited before anything else is sent, so this request is the log's first line.
    // The next two datagrams bring no reply, and only the log shows what became of them.
    ASSERT_TRUE(channel.send(rcon("secret", "g_password hidden")));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 3000));
    ASSERT_TRUE(channel.send(rcon("guess", "status")));
    ASSERT_TRUE(channel.send(QByteArrayLiteral("hello")));
    QStringList lines;
    // The file is read afresh in each round, as the server is still writing it. One that cannot be
    // opened yet counts as no lines.
    ASSERT_TRUE(waitFor(
        [&] {
            QFile file(logFile);
            lines = file.open(QIODevice::ReadOnly)
                        ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                        : QStringList();
            return lines.size() >= 3;
        },
        3000));
    // Hours, minutes, seconds and milliseconds, then a space, as in "12:34:56.789 ".
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    for (const QString& line : lines)
        EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
    // Only the end of the line is compared, because the time before it differs from run to run.
    EXPECT_TRUE(lines[0].endsWith(" password ok answered g_password ********"))
        << lines[0].toStdString();
    // Within half a second of the first: the throttle's drop, marked as such.
    EXPECT_TRUE(lines[1].endsWith(" password wrong dropped status")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" not an rcon request (5 bytes)")) << lines[2].toStdString();
    // The value given to g_password must not turn up anywhere in the log, not just be masked in
    // the first line.
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("hidden")));
}

TEST_F(SimserverProgram, AFarServerSendsItsRepliesLaterInTheirOrder) {
    // A long reply's datagrams keep their order, and none leaves before the delay.
    constexpr int kDelayMs = 300;
    ASSERT_NO_FATAL_FAILURE(
        start({QStringLiteral("--game"), QStringLiteral("cod2"), QStringLiteral("--players"),
               QStringLiteral("8"), QStringLiteral("--chunk-size"), QStringLiteral("200"),
               QStringLiteral("--reply-delay"), QString::number(kDelayMs)}));
    // Started before the send, so the time measured can come out longer than the server's delay
    // but not shorter.
    QElapsedTimer sinceSent;
    sinceSent.start();
    ASSERT_TRUE(channel.send(rcon("secret", "status")));
    std::optional<qint64> firstAfter;
    ASSERT_TRUE(waitFor(
        [&] {
            // Taken in the first round that sees a reply and then left alone; later datagrams do
            // not move it.
            if (!replies.isEmpty() && !firstAfter)
                firstAfter = sinceSent.elapsed();
            return replies.size() >= 4 && replies.last().endsWith("\n\n");
        },
        5000));
    // Set by now: the wait above succeeds only with four replies or more, and the first of them
    // recorded the time.
    EXPECT_GE(*firstAfter, kDelayMs);
    // Joined in order of arrival, so the text begins with the map line only if the first datagram
    // sent also came first.
    QByteArray text;
    for (const QByteArray& reply : replies)
        text += reply.mid(kPrint.size());
    EXPECT_TRUE(text.startsWith("map: mp_toujane\n"));
    EXPECT_TRUE(text.contains(" Player8^7 "));
}

// Does without the fixture, because here the program has to refuse its options and exit, and never
// prints a ready line.
TEST(SimserverOptions, AReplyDelayIsANumberOfMilliseconds) {
    const QString program = qEnvironmentVariable("REZUV_SIMSERVER");
    if (program.isEmpty())
        GTEST_SKIP() << "REZUV_SIMSERVER is not set";
    // A negative number, a word and 60001 are each refused.
    for (const char* delay : {"-1", "soon", "60001"}) {
        SCOPED_TRACE(delay);
        QProcess process;
        process.start(program,
                      {QStringLiteral("--game"), QStringLiteral("cod4"), QStringLiteral("--port"),
                       QStringLiteral("0"), QStringLiteral("--reply-delay"), QLatin1String(delay)});
        // The program has to end by itself; one that took the value and went on serving would run
        // into this limit.
        ASSERT_TRUE(process.waitForFinished(5000));
        // Exit code 2 together with the option's name on the error output shows that this option
        // was refused and not another one.
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardError().contains("--reply-delay"));
    }
}

TEST_F(SimserverProgram, RefusesAWrongPassword) {
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--game"), QStringLiteral("coduo")}));
    ASSERT_TRUE(channel.send(rcon("guess", "status")));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 3000));
    // This is the server's first request, so it is answered with a refusal, unlike the quick
    // second one in the log test, which is dropped.
    EXPECT_EQ(replies[0], kPrint + "Bad rconpassword.\n");
}

TEST_F(SimserverProgram, LongReplyComesInSeveralDatagrams) {
    ASSERT_NO_FATAL_FAILURE(
        start({QStringLiteral("--game"), QStringLiteral("cod2"), QStringLiteral("--players"),
               QStringLiteral("8"), QStringLiteral("--chunk-size"), QStringLiteral("200")}));
    ASSERT_TRUE(channel.send(rcon("secret", "status")));
    // 3 header lines and 8 rows of about 80 bytes: at least four datagrams, ending in the empty
    // line after the last row.
    ASSERT_TRUE(
        waitFor([&] { return replies.size() >= 4 && replies.last().endsWith("\n\n"); }, 3000));
    // The text is put together before it is searched, since a player's row may be cut between two
    // datagrams.
    QByteArray text;
    for (const QByteArray& reply : replies) {
        ASSERT_TRUE(reply.startsWith(kPrint));
        // The chunk size limits the text alone: with the ten bytes of prefix a datagram may reach
        // 210. Eight rows of about 80 bytes are some 640, more than three chunks of 200 can hold.
        EXPECT_LE(reply.size(), kPrint.size() + 200);
        text += reply.mid(kPrint.size());
    }
    EXPECT_TRUE(text.startsWith("map: mp_toujane\n"));
    EXPECT_TRUE(text.contains(" Player8^7 "));
}

TEST_F(SimserverProgram, StreamsWhatItsPlayersSayAndAnswersThePublicAddressLookUp) {
    quint16 httpPort = 0;
    {
        // Listening on port 0 finds a free TCP port; the end of the block closes the probe, so
        // that the server can listen there.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        httpPort = probe.serverPort();
    }
    ASSERT_NO_FATAL_FAILURE(
        start({QStringLiteral("--game"), QStringLiteral("cod4"), QStringLiteral("--players"),
               QStringLiteral("3"), QStringLiteral("--say"), QStringLiteral("1:hello there"),
               QStringLiteral("--remoteip"), QString::number(httpPort)}));

    platform::QtHttp http;
    std::vector<std::pair<bool, QByteArray>> answers;
    for (const char* path : {"/remoteip.php", "/other"}) {
        http.get(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(httpPort).arg(path)), 3000,
                 [&](bool ok, const QByteArray& body) { answers.emplace_back(ok, body); });
    }
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }, 5000));
    // The body of the look-up is the address alone, with nothing around it.
    EXPECT_EQ(answers[0], std::make_pair(true, QByteArray("127.0.0.1")));
    // Another path on the same port has to come back as a failed request.
    EXPECT_FALSE(answers[1].first);

    // Bound before the command is sent, because the command has to name this socket's port.
    QUdpSocket client;
    ASSERT_TRUE(client.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(channel.send(
        rcon("secret",
             "pb_sv_uconadd 3 127.0.0.1:" + QByteArray::number(client.localPort()) + " login pw")));
    // Said a few seconds after the address was registered.
    ASSERT_TRUE(waitFor([&] { return client.hasPendingDatagrams(); }, 10000));
    const QNetworkDatagram said = client.receiveDatagram();
    // Players are counted from 0 on the command line, so "1:hello there" is said by Player2. The
    // datagram is the name, one byte 0xFA and the text, without the prefix that rcon replies
    // carry.
    EXPECT_EQ(said.data(), "Player2\xFAhello there");
    // The stream leaves from the game port, the same one that answers rcon.
    EXPECT_EQ(said.senderPort(), port);
}

TEST_F(SimserverProgram, RefusesALackingCvarAndThePasswordChangedAtItsConsole) {
    // The requests below follow each other closely, so the throttle is turned off; it could drop
    // one of them.
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--game"), QStringLiteral("cod"),
                                   QStringLiteral("--lacks"), QStringLiteral("scr_friendlyfire"),
                                   QStringLiteral("--console"), QStringLiteral("--no-throttle")}));
    // Sends one command and returns the text of its first reply. Old replies are cleared first, or
    // the wait would end on one of them. A failed send or 3 s of silence gives an empty array,
    // which matches no expected answer.
    const auto answer = [this](const QByteArray& command) {
        replies.clear();
        if (!channel.send(rcon("secret", command)) ||
            !waitFor([&] { return !replies.isEmpty(); }, 3000))
            return QByteArray();
        return replies.first().mid(kPrint.size());
    };
    EXPECT_EQ(answer("scr_friendlyfire 1"), "unknown command: scr_friendlyfire\n");
    process.write("rconpassword changed\n");
    QByteArray output;
    // Console input and datagrams reach the server by separate ways with no order between them.
    // Its own line about the change has to be seen before the next request is sent.
    ASSERT_TRUE(waitFor(
        [&] {
            output += process.readAllStandardOutput();
            return output.contains("console: rconpassword changed\n");
        },
        3000))
        << output.constData();
    // answer() still sends the old password, which the server now has to refuse.
    EXPECT_EQ(answer("scr_killcam 1"), "Bad rconpassword.\n");
}

TEST_F(SimserverProgram, FloodsTheClientOfTheLastGoodPasswordWhenAsked) {
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--game"), QStringLiteral("cod4"),
                                   QStringLiteral("--flood"), QStringLiteral("--no-throttle")}));
    // The flood goes to the client of the last good password, so one good request has to come
    // first.
    ASSERT_TRUE(channel.send(rcon("secret", "gamename")));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 3000));
    // A request with a wrong password comes later and is refused; the flood is not its sender's.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(rcon("guess", "status"), QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return stranger.hasPendingDatagrams(); }, 3000));
    // Takes the refusal off the socket; left there, it would look like a flood datagram in the
    // last check.
    stranger.receiveDatagram();

    // Drops the reply to gamename, so that the count below is of the flood alone.
    replies.clear();
    // A rate and a length in seconds: 1000 a second for 0.05 s makes 50 datagrams.
    process.write("1000 0.05\n");
    QByteArray output;
    // The line on standard output and the datagrams travel apart, so either may be complete first;
    // the wait is for both.
    ASSERT_TRUE(waitFor(
        [&] {
            output += process.readAllStandardOutput();
            return output.contains("flood: 50 datagrams\n") && replies.size() >= 50;
        },
        5000))
        << output.constData();
    ASSERT_EQ(replies.size(), 50);
    for (int n = 0; n < 50; ++n) {
        ASSERT_TRUE(replies[n].startsWith(kPrint)) << n;
        // Four rows, each ended by a line break, split into five pieces, the last of them empty.
        const QList<QByteArray> rows = replies[n].mid(kPrint.size()).split('\n');
        ASSERT_EQ(rows.size(), 5) << n;
        // A row begins with its own number and then the datagram's: row 2 of datagram 7 starts
        // with "2   7   ". Matching n to the place in the list shows that none was lost or
        // overtaken.
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(rows[row].startsWith(QByteArray::number(row) + "   " +
                                             QByteArray::number(n) + "   "))
                << rows[row].constData();
    }
    EXPECT_FALSE(stranger.hasPendingDatagrams());
}

TEST(QtUdpChannel, ClosedOrUnresolvedChannelSendsNothing) {
    platform::QtUdpChannel channel;
    EXPECT_EQ(channel.state(), platform::UdpChannel::State::Closed);
    EXPECT_FALSE(channel.send(QByteArrayLiteral("x")));

    channel.open(QStringLiteral("localhost"), 9);
    EXPECT_EQ(channel.state(), platform::UdpChannel::State::Open);
    // Open does not mean resolved: the peer's address stays null until the look-up is done.
    ASSERT_TRUE(waitFor([&] { return !channel.peer().address.isNull(); }, 3000));
    EXPECT_EQ(channel.peer().address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_NE(channel.localPort(), 0);
    channel.close();
    EXPECT_EQ(channel.state(), platform::UdpChannel::State::Closed);
    EXPECT_FALSE(channel.send(QByteArrayLiteral("x")));
}

TEST(QtUdpChannel, DeliversEverySenderAndNothingOnceClosed) {
    platform::QtUdpChannel channel;
    QList<platform::Endpoint> senders;
    channel.setOnDatagram(
        [&](const QByteArray&, const platform::Endpoint& from) { senders.append(from); });
    // Nothing has to answer at port 9; the peer is there only to open the channel and give it a
    // local port.
    channel.open(QStringLiteral("127.0.0.1"), 9);
    const quint16 local = channel.localPort();
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(QByteArrayLiteral("hello"), QHostAddress::LocalHost, local);
    ASSERT_TRUE(waitFor([&] { return !senders.isEmpty(); }, 3000));
    // The sender is not the channel's peer, and its datagram is still delivered, with its true
    // address and port.
    EXPECT_EQ(senders[0],
              (platform::Endpoint{QHostAddress(QHostAddress::LocalHost), stranger.localPort()}));

    channel.close();
    stranger.writeDatagram(QByteArrayLiteral("late"), QHostAddress::LocalHost, local);
    // A condition that never holds makes this a plain 200 ms of event handling, time enough for a
    // wrongly delivered datagram to show.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(senders.size(), 1);
}

TEST(QtUdpChannel, TalksToAnIPv6PeerAndStillHearsIPv4Senders) {
    QUdpSocket peer6;
    if (!peer6.bind(QHostAddress::LocalHostIPv6, 0))
        GTEST_SKIP() << "no IPv6 loopback";
    platform::QtUdpChannel channel;
    QList<QByteArray> got;
    QList<platform::Endpoint> senders;
    channel.setOnDatagram([&](const QByteArray& datagram, const platform::Endpoint& from) {
        got.append(datagram);
        senders.append(from);
    });
    // First a peer on IPv4, then the same channel pointed at the IPv6 one.
    channel.open(QStringLiteral("127.0.0.1"), 9);
    // Opened again without a close in between: the channel has to move to the new peer, and sends
    // go there from now on.
    channel.open(QStringLiteral("::1"), peer6.localPort());
    ASSERT_TRUE(channel.send(QByteArrayLiteral("ping")));
    ASSERT_TRUE(waitFor([&] { return peer6.hasPendingDatagrams(); }, 3000));
    const QNetworkDatagram request = peer6.receiveDatagram();
    EXPECT_EQ(request.data(), "ping");
    // Sent back to where the request came from, as a server would do it.
    peer6.writeDatagram(QByteArrayLiteral("pong"), request.senderAddress(), request.senderPort());
    QUdpSocket peer4;
    ASSERT_TRUE(peer4.bind(QHostAddress::LocalHost, 0));
    // The local port is asked for after the second open, the one that counts now.
    peer4.writeDatagram(QByteArrayLiteral("four"), QHostAddress::LocalHost, channel.localPort());
    // The two senders are independent, so the checks below accept either order.
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }, 3000));
    EXPECT_EQ(got.count("pong"), 1);
    EXPECT_TRUE(senders.contains(
        platform::Endpoint{QHostAddress(QHostAddress::LocalHostIPv6), peer6.localPort()}));
    // A plain IPv4 sender, not ::ffff:127.0.0.1.
    EXPECT_TRUE(senders.contains(
        platform::Endpoint{QHostAddress(QStringLiteral("127.0.0.1")), peer4.localPort()}));
}

TEST(QtUdpChannel, ReadsWhatTheSocketHoldsWhenAskedWithoutTheEventLoop) {
    // A program stalled past a reply's wait asks before it judges: the datagram is there.
    platform::QtUdpChannel channel;
    QList<QByteArray> got;
    channel.setOnDatagram(
        [&](const QByteArray& datagram, const platform::Endpoint&) { got.append(datagram); });
    channel.open(QStringLiteral("127.0.0.1"), 9);
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    sender.writeDatagram(QByteArrayLiteral("print\n"), QHostAddress::LocalHost,
                         channel.localPort());
    // No event is handled meanwhile: only the asked read can deliver it.
    QElapsedTimer elapsed;
    elapsed.start();
    // Calls nothing but readWaiting(), again and again up to 3 s, so a delivery cannot be the
    // event loop's work.
    while (got.isEmpty() && elapsed.elapsed() < 3000)
        channel.readWaiting();
    EXPECT_EQ(got, QList<QByteArray>({"print\n"}));
    // Closed, it reads nothing.
    sender.writeDatagram(QByteArrayLiteral("late"), QHostAddress::LocalHost, channel.localPort());
    // The datagram was sent before the close, so it may already lie in the socket; closing has to
    // discard it.
    channel.close();
    channel.readWaiting();
    EXPECT_EQ(got.size(), 1);
}

TEST(QtUdpChannel, AHandlerMayDestroyItsChannelFromAReadAtOnceOrAtAHoldsEnd) {
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    // In the first round "last" is sent straight away and the handler destroys the channel in that
    // very read. In the second "first" comes before it, and "last" is sent from a queued call, to
    // arrive while deliveries are held.
    for (const bool atHoldsEnd : {false, true}) {
        auto channel = std::make_unique<platform::QtUdpChannel>();
        channel->open(QStringLiteral("127.0.0.1"), 9);
        const quint16 local = channel->localPort();
        QList<QByteArray> got;
        channel->setOnDatagram([&](const QByteArray& datagram, const platform::Endpoint&) {
            got.append(datagram);
            if (datagram == "last") {
                // Destroys the channel while its own read is still calling this handler; the
                // handler returns at once and touches nothing of it.
                channel.reset();
                return;
            }
            // Sent once this read is over: it comes during the hold.
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    sender.writeDatagram(QByteArrayLiteral("last"), QHostAddress::LocalHost, local);
                },
                Qt::QueuedConnection);
        });
        sender.writeDatagram(atHoldsEnd ? QByteArrayLiteral("first") : QByteArrayLiteral("last"),
                             QHostAddress::LocalHost, local);
        ASSERT_TRUE(waitFor([&] { return !channel; }, 3000)) << atHoldsEnd;
        // Runs events a little longer, so that anything the destroyed channel left queued would
        // come up within the test.
        waitFor([] { return false; }, 50);
        // Both "first" and "last" in the round that ends a hold, "last" alone in the other.
        EXPECT_EQ(got.size(), atHoldsEnd ? 2 : 1);
    }
}

TEST(QtUdpChannel, FloodIsReadInSharesWithEventsBetween) {
    // More than one share, few enough that the socket's buffer keeps them all.
    constexpr int kFlood = 100;
    platform::QtUdpChannel channel;
    std::vector<int> order;
    std::optional<std::size_t> deliveredWhenQueuedCallRan;
    // The first delivery queues a call that can run only once the channel gives control back to
    // the event loop. The count it notes is therefore how many datagrams came before that.
    channel.setOnDatagram([&](const QByteArray& datagram, const platform::Endpoint&) {
        order.push_back(datagram.toInt());
        if (order.size() == 1)
            QMetaObject::invokeMethod(
                qApp, [&] { deliveredWhenQueuedCallRan = order.size(); }, Qt::QueuedConnection);
    });
    channel.open(QStringLiteral("127.0.0.1"), 9);
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    // Each datagram carries its number, so the list shows losses and changes of order alike.
    for (int i = 0; i < kFlood; ++i)
        sender.writeDatagram(QByteArray::number(i), QHostAddress::LocalHost, channel.localPort());
    ASSERT_TRUE(waitFor([&] { return order.size() == std::size_t(kFlood); }, 3000));
    for (int i = 0; i < kFlood; ++i)
        EXPECT_EQ(order[i], i);
    // The event loop came round after the first share, not after the whole flood.
    ASSERT_TRUE(deliveredWhenQueuedCallRan.has_value());
    // A channel that read everything in one go would have noted 100 here.
    EXPECT_LE(*deliveredWhenQueuedCallRan, std::size_t(platform::UdpChannel::kDatagramsPerWake));
}

TEST(QtUdpChannel, GoesOnReadingAfterAFlood) {
    platform::QtUdpChannel channel;
    std::size_t got = 0;
    channel.setOnDatagram([&](const QByteArray&, const platform::Endpoint&) { ++got; });
    channel.open(QStringLiteral("127.0.0.1"), 9);
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    // Far more than the socket's buffer holds, with the event loop running now and then: most
    // are dropped by the system, and the reads and the socket's notices cross.
    for (int round = 0; round < 50; ++round) {
        // 50 rounds of 2000 make 100,000 datagrams, with one pass of the event loop after each
        // round.
        for (int i = 0; i < 2000; ++i)
            sender.writeDatagram(QByteArray(20, 'f'), QHostAddress::LocalHost, channel.localPort());
        QCoreApplication::processEvents();
    }
    // Lets what is left of the flood be read and the count settle; otherwise a late flood datagram
    // could pass for the one sent below.
    waitFor([] { return false; }, 300);
    const std::size_t before = got;
    EXPECT_GT(before, std::size_t(platform::UdpChannel::kDatagramsPerWake));
    sender.writeDatagram(QByteArrayLiteral("after"), QHostAddress::LocalHost, channel.localPort());
    // One more delivery is enough: it shows that the channel still wakes for new datagrams after
    // the flood.
    EXPECT_TRUE(waitFor([&] { return got > before; }, 3000));
}

}  // namespace
