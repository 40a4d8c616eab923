// The transport on real sockets and the real clock, against the simserver program and, when it is
// installed, a real Quake-3-engine server (Debian's openarena-server), whose rcon speaks the same
// datagrams. Every server runs on 127.0.0.1 with a free port and is stopped by its process id.
#include "openarena_server.h"
#include "real_wait.h"
#include "server_process.h"
#include "support/temp_program_folder.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/reply_judge.h"
#include "platform/ini.h"
#include "platform/qt_clock.h"
#include "platform/qt_udp.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

constexpr std::int64_t kReplyMs = 3000;

// The program's side: real clock, real socket, the transport and its two buffers.
struct Client {
    explicit Client(quint16 port, QString password) : m_password(std::move(password)) {
        services.clock = &clock;
        services.dialogs = &dialogs;
        services.folder = home.folder();
        // Values keep their colour codes, as the servers send them.
        platform::WriteINI(home.folder().preferences(), QStringLiteral("Console"),
                           QStringLiteral("ColorNames"), QStringLiteral("0"));
        udp.open(QStringLiteral("127.0.0.1"), port);
        replyBuffer.setOnAppend([this](QByteArrayView) { ++replyDatagrams; });
        transport = std::make_unique<base::RconTransport>(
            services, udp, console, replyBuffer,
            base::RconTransport::Fields{[this] { return m_password; }, [] { return QString(); }});
    }

    std::optional<QString> query(const QString& cvar) {
        replyBuffer.clear();
        transport->SendCommand(cvar);
        RunRealUntil(
            clock, [&] { return base::CvarValue(replyBuffer.text(), cvar).has_value(); }, kReplyMs);
        return base::CvarValue(replyBuffer.text(), cvar);
    }

    // Sends command and waits for its reply to stop growing (the last datagram in).
    QString capture(const QString& command, const std::function<bool(const QString&)>& complete) {
        replyBuffer.clear();
        replyDatagrams = 0;
        transport->SendCommand(command);
        RunRealUntil(
            clock, [&] { return complete(replyBuffer.text()); }, kReplyMs);
        return replyBuffer.text();
    }

    platform::QtClock clock;
    platform::ScriptedDialogs dialogs;
    TempProgramFolder home;
    platform::Services services;
    platform::QtUdpChannel udp;
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    int replyDatagrams = 0;
    std::unique_ptr<base::RconTransport> transport;

private:
    QString m_password;
};

// ---- the simserver program ----

class SimServerProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString program = qEnvironmentVariable("REZUV_SIMSERVER");
        if (program.isEmpty() || !QFileInfo(program).isExecutable())
            return;
        s_port = FreeUdpPort();
        s_server = new ServerProcess(program, {"--game", "cod4", "--port", QString::number(s_port),
                                               "--rcon", "pw", "--players", "40", "--no-throttle"});
        s_ready = s_server->started() && s_server->waitForLine("simserver:", 10000);
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override {
        if (!s_ready)
            GTEST_SKIP() << "REZUV_SIMSERVER is not set to a simserver program that starts";
    }

    static inline ServerProcess* s_server = nullptr;
    static inline quint16 s_port = 0;
    static inline bool s_ready = false;
};

TEST_F(SimServerProgram, CvarValueRead) {
    Client client(s_port, "pw");
    EXPECT_EQ(client.query("rcon_password"), "pw");
    EXPECT_EQ(client.query("gamename"), "Call of Duty 4");
    // The console shows the password masked; the buffer keeps it for the window that asked.
    EXPECT_FALSE(client.console.text().contains("\"pw"));
}

TEST_F(SimServerProgram, WrongPasswordRefused) {
    Client client(s_port, "wrong");
    const QString reply =
        client.capture("status", [](const QString& text) { return text.endsWith('\n'); });
    EXPECT_EQ(reply, "\r\nInvalid password.\r\n");
}

// A status row of CoD4's simulated server, whole: slot, score, ping, guid, name, lastmsg,
// address, qport, rate.
QRegularExpression statusRow(int player) {
    return QRegularExpression(
        QStringLiteral(
            "\r\n *\\d+ +\\d+ +\\d+ [0-9a-f]{32} Player%1\\^7 +\\d+ 10\\.0\\.0\\.%1:28960 +"
            "\\d+ \\d+\r\n")
            .arg(player));
}

TEST_F(SimServerProgram, LongReplyArrivesWhole) {
    Client client(s_port, "pw");
    const QString reply = client.capture(
        "status", [](const QString& text) { return statusRow(40).match(text).hasMatch(); });
    EXPECT_GE(client.replyDatagrams, 2);
    for (int player = 1; player <= 40; ++player)
        EXPECT_TRUE(statusRow(player).match(reply).hasMatch()) << "Player" << player;
}

// ---- a real Quake-3-engine server ----

// The rcon password is "oapw".
class OpenArena : public OpenArenaSuite {};

TEST_F(OpenArena, WrongPasswordRefused) {
    Client client(s_port, "wrong");
    const QString reply =
        client.capture("status", [](const QString& text) { return text.endsWith('\n'); });
    EXPECT_EQ(reply, "\r\nBad rconpassword.\r\n");
}

TEST_F(OpenArena, CvarValueRead) {
    Client client(s_port, "oapw");
    EXPECT_EQ(client.query("g_gametype"), "0");
    EXPECT_EQ(client.query("sv_hostname"), "noname");
    EXPECT_EQ(client.query("rconpassword"), "oapw");
}

TEST_F(OpenArena, LongReplyArrivesWhole) {
    Client client(s_port, "oapw");
    const QRegularExpression total(
        QStringLiteral("\r\n(\\d+) total cvars\r\n\\d+ cvar indexes\r\n$"));
    const QString reply = client.capture(
        "cvarlist", [&](const QString& text) { return total.match(text).hasMatch(); });
    const QRegularExpressionMatch counts = total.match(reply);
    ASSERT_TRUE(counts.hasMatch()) << reply.right(200).toStdString();
    // The server cuts its output every kilobyte or so, often inside a row.
    EXPECT_GE(client.replyDatagrams, 2);

    // Flags, name and quoted value: a row broken in two matches neither half.
    const QRegularExpression row(QStringLiteral("^[ A-Za-z?]{6,12} \\S+ \".*\"$"));
    int rows = 0;
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        if (line.isEmpty() || line.endsWith(QLatin1String(" total cvars")) ||
            line.endsWith(QLatin1String(" cvar indexes")))
            continue;
        EXPECT_TRUE(row.match(line).hasMatch()) << "broken row: [" << line.toStdString() << "]";
        ++rows;
    }
    EXPECT_EQ(rows, counts.captured(1).toInt());
}

// The judge reads the engine's own refusals as they come, one of each kind, and what it takes.
TEST_F(OpenArena, EachRefusalIsJudgedAsTheEngineSendsIt) {
    using base::Verdict;
    const struct {
        const char* command;
        Verdict verdict;
    } cases[] = {
        {"no_such_cvar", Verdict::UnknownCommand},
        {"sv_cheats 1", Verdict::ReadOnly},
        {"timescale 2", Verdict::ReadOnly},
        {"fs_basepath /tmp", Verdict::ReadOnly},
        {"kick Nobody", Verdict::NoSuchPlayer},
        {"clientkick 5", Verdict::NoSuchPlayer},
        {"clientkick x", Verdict::NoSuchPlayer},
        {"sayto Nobody hi", Verdict::NoSuchPlayer},
        {"exec not_there.cfg", Verdict::NotExecuted},
        {"map nowhere", Verdict::NoSuchMap},
        {"set", Verdict::Usage},
        {"exec", Verdict::Usage},
        {"unset sv_hostname", Verdict::ReadOnly},
        {"print no_such_cvar", Verdict::NotFound},
        {"bandel 99", Verdict::BadArgument},
        {"removeip 1.2.3.4", Verdict::NotFound},
        // Taken, also where the words quote a refusal.
        {"status", Verdict::Taken},
        {"g_motd \"unknown command: x\"", Verdict::Taken},
        // Its value, which quotes a refusal.
        {"g_motd", Verdict::Taken},
        {"say Bad rconpassword.", Verdict::Taken},
        {"g_motd \"\"", Verdict::Taken},
    };
    Client client(s_port, "oapw");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QString reply;
        // The engine drops what passes its limit of ten requests from one address, one more a
        // second: a request without an answer is asked again once that has passed.
        for (int tries = 0; tries < 3 && reply.isEmpty(); ++tries) {
            if (tries > 0)
                RunRealUntil(
                    client.clock, [] { return false; }, 1100);
            reply = client.capture(QLatin1String(c.command),
                                   [](const QString& text) { return text.endsWith(u'\n'); });
        }
        ASSERT_FALSE(reply.isEmpty());
        const base::Judgement judged = base::JudgeReply(true, reply);
        EXPECT_EQ(judged.verdict, c.verdict) << reply.toStdString();
        if (judged.refused()) {
            EXPECT_TRUE(reply.contains(judged.words));
        }
    }
}

}  // namespace
