// The transport in the simulated world: what goes on the wire, what the console and ReplyBuffer
// receive, the announcement's wait and the not-connected box; the boxes that say what the server
// cannot take, and the one box of what did not take effect.
#include "support/sim_world.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/request_chains.h"
#include "base/transport/send_checks.h"
#include "base/transport/silence_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

using simserver::Game;

const QByteArray kHeader("\xFF\xFF\xFF\xFFprint\n");
const platform::Endpoint kServer{QHostAddress(QStringLiteral("127.0.0.1")), 28960};

// Records when each box opened, then lets the scripted dialogs answer.
class TimedDialogs : public platform::Dialogs {
public:
    TimedDialogs(platform::ScriptedDialogs& inner, platform::Clock& clock)
        : m_inner(inner), m_clock(clock) {}
    platform::MsgAnswer messageBox(const QString& text, const QString& title,
                                   platform::MsgIcon icon, platform::MsgButtons buttons) override {
        openedAtMs.push_back(m_clock.nowMs());
        return m_inner.messageBox(text, title, icon, buttons);
    }
    std::optional<QString> inputBox(const QString& p, const QString& t, const QString& d) override {
        return m_inner.inputBox(p, t, d);
    }
    std::optional<QString> openFile(const QString& t, const QString& s, const QString& f) override {
        return m_inner.openFile(t, s, f);
    }
    std::optional<QString> saveFile(const QString& t, const QString& s, const QString& f) override {
        return m_inner.saveFile(t, s, f);
    }
    std::optional<QColor> chooseColor(const QColor& initial) override {
        return m_inner.chooseColor(initial);
    }

    std::vector<std::int64_t> openedAtMs;

private:
    platform::ScriptedDialogs& m_inner;
    platform::Clock& m_clock;
};

// The main window's part in small: a CoD4 server, the open channel, both boxes, the transport.
struct Rig {
    Rig() : server(world.addServer(Game::CoD4, QStringLiteral("pw"))) {
        // The shipped preferences strip colours; most cases want the replies as sent.
        world.setPref("Console", "ColorNames", "0");
        channel = world.udpFactory.createChannel();
        channel->open(QStringLiteral("127.0.0.1"), 28960);
        transport = std::make_unique<base::RconTransport>(
            world.services, *channel, console, replyBuffer,
            base::RconTransport::Fields{[this] { return password; }, [this] { return adminName; },
                                        [] { return QStringLiteral("ReZ UV"); },
                                        [] { return QStringLiteral("9.1"); },
                                        [this] { return colorNamesChecked; }});
    }

    // The program's own address on the simulated network, known once it has sent something.
    platform::Endpoint client() const { return world.network.sent().front().from; }

    // A datagram to the program, from the server unless said otherwise.
    void receive(const QByteArray& datagram, const platform::Endpoint& from = kServer) {
        world.network.send(from, client(), datagram);
        world.run(100);
    }

    SimWorld world;
    simserver::SimGameServer& server;
    std::unique_ptr<platform::UdpChannel> channel;
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    QString password = QStringLiteral("pw");
    QString adminName = QStringLiteral("Admin");
    bool colorNamesChecked = false;
    std::unique_ptr<base::RconTransport> transport;
};

TEST(RconTransport, SendsOneRequestAndItsEcho) {
    Rig rig;
    rig.password.clear();
    rig.world.run(1500);
    rig.transport->SendCommand(QString());

    ASSERT_EQ(rig.world.network.sent().size(), 1u);
    EXPECT_EQ(rig.world.network.sent()[0].to, kServer);
    EXPECT_EQ(rig.world.network.sent()[0].datagram, QByteArray("\xFF\xFF\xFF\xFFrcon  "));
    // The echo carries the desktop's time of day, which moves with virtual time.
    EXPECT_EQ(rig.console.text(), base::CommandEcho(QString(), QTime(12, 0, 1)));
    EXPECT_TRUE(rig.replyBuffer.isEmpty());
}

TEST(RconTransport, RepliesCleanedIntoBothBoxes) {
    struct Case {
        const char* name;
        QList<QByteArray> datagrams;
        const char* colorNames;  // [Console] ColorNames
        bool checked;            // ckColorNames
        QString text;
    } cases[] = {
        {"ColorNames strips", {kHeader + "^1Red^7 text^9\n"}, "1", false, "\r\nRed text^9\r\n"},
        {"ckColorNames strips", {kHeader + "^1Red^7 text^9\n"}, "0", true, "\r\nRed text^9\r\n"},
        {"no strip", {kHeader + "^1Red^7 text^9\n"}, "0", false, "\r\n^1Red^7 text^9\r\n"},
        {"missing ColorNames", {kHeader + "^1R\n"}, "", false, "\r\n^1R\r\n"},
        {"header mid-text",
         {kHeader + "one\n" + kHeader + "two\n"},
         "0",
         false,
         "\r\none\r\ntwo\r\n"},
        {"two datagrams",
         {kHeader + "one\n", kHeader + "two\n"},
         "0",
         false,
         "\r\none\r\n\r\ntwo\r\n"},
        // The second is cleaned into the memory the first was: nothing of the first is left.
        {"a long datagram, then a short one",
         {kHeader + "^1a longer row\n", kHeader + "b\n"},
         "1",
         false,
         "\r\na longer row\r\n\r\nb\r\n"},
        {"a row cut mid-line joined whole",
         {kHeader + "row 1\nro", kHeader + "w 2\n"},
         "0",
         false,
         "\r\nrow 1\r\nrow 2\r\n"},
        {"no header", {"plain\n"}, "0", false, "\r\nplain\r\n"},
        // The header without its line end is no text of the reply.
        {"a header without its line end",
         {"\xFF\xFF\xFF\xFFprint", kHeader + "two\n"},
         "0",
         false,
         "\r\n\r\ntwo\r\n"},
        {"a header and a CR LF", {"\xFF\xFF\xFF\xFFprint\r\none\n"}, "1", false, "\r\none\r\n"},
        // The four bytes 0xFF alone add nothing, not even a line: a row cut around them is whole.
        {"the four bytes 0xFF alone",
         {"\xFF\xFF\xFF\xFF", kHeader + "row 1\nro", "\xFF\xFF\xFF\xFF", kHeader + "w 2\n"},
         "0",
         false,
         "\r\nrow 1\r\nrow 2\r\n"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.world.setPref("Console", "ColorNames", c.colorNames);
        rig.colorNamesChecked = c.checked;
        rig.transport->SendCommand(QStringLiteral("status"));
        rig.world.run(1000);
        rig.console.clear();
        rig.replyBuffer.clear();
        for (const QByteArray& datagram : c.datagrams)
            rig.receive(datagram);
        EXPECT_EQ(rig.console.text(), c.text) << c.name;
        EXPECT_EQ(rig.replyBuffer.text(), c.text) << c.name;
    }
}

// The server refusing the password is told as it starts, as it changes and as a request is taken
// again; the rest of a row the server cut refuses nothing.
TEST(RconTransport, ARefusedPasswordIsToldUntilARequestIsTakenAgain) {
    using base::Verdict;
    const struct {
        const char* name;
        QByteArray datagram;
        Verdict refusal;
        QList<bool> told;
    } steps[] = {
        {"a reply", kHeader + "map: mp_crash\n", Verdict::Taken, {}},
        {"refused", kHeader + "Invalid password.\n", Verdict::WrongPassword, {true}},
        {"refused again", kHeader + "Invalid password.\n", Verdict::WrongPassword, {}},
        {"the four bytes 0xFF alone", "\xFF\xFF\xFF\xFF", Verdict::WrongPassword, {}},
        {"no password set",
         kHeader + "The server must set 'rcon_password' for clients to use 'rcon'.\n",
         Verdict::NoRconPassword,
         {true}},
        {"an empty print, a header without its line end",
         "\xFF\xFF\xFF\xFFprint",
         Verdict::Taken,
         {false}},
        {"CoD4x's refusal, no line end", kHeader + "Bad rcon", Verdict::WrongPassword, {true}},
        {"a reply after it", kHeader + "map: mp_crash\n", Verdict::Taken, {false}},
        {"a row cut", kHeader + "  0     5   48 abc Pla", Verdict::Taken, {}},
        {"its rest, whatever it reads", kHeader + "Invalid password.\n", Verdict::Taken, {}},
    };
    Rig rig;
    QList<bool> told;
    rig.transport->setOnPasswordRefused([&](bool refused) { told.append(refused); });
    rig.transport->SendCommand(QStringLiteral("status"));
    rig.world.run(1000);
    for (const auto& step : steps) {
        told.clear();
        rig.receive(step.datagram);
        EXPECT_EQ(rig.transport->passwordRefusal(), step.refusal) << step.name;
        EXPECT_EQ(rig.transport->passwordRefused(), step.refusal != Verdict::Taken) << step.name;
        EXPECT_EQ(told, step.told) << step.name;
    }
    // A new connection starts with the password taken.
    rig.receive(kHeader + "Invalid password.\n");
    rig.transport->reset();
    EXPECT_FALSE(rig.transport->passwordRefused());
    EXPECT_FALSE(rig.console.text().contains(QChar(0xFF)));
}

// Hiding the colours is for the console: a capture reads a name as the server holds it, which is
// what a command by that name must carry. Only the connect sequence reads its replies without.
TEST(RconTransport, ACaptureKeepsTheColoursTheConsoleHides) {
    const struct {
        const char* name;
        const char* colorNames;
        bool checked;
        bool capturedInColour;
        bool shownInColour;
    } cases[] = {
        {"hidden", "1", false, true, false},
        {"shown", "0", false, true, true},
        {"connecting", "0", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.world.setPref("Console", "ColorNames", c.colorNames);
        rig.colorNamesChecked = c.checked;
        simserver::Player bob;
        bob.name = QStringLiteral("^1Bob");
        rig.server.setPlayers({bob});
        const base::Ticket status = rig.transport->SendCommand(
            {.command = QStringLiteral("status"), .settleMs = 1000, .fromAsked = true});
        ASSERT_TRUE(status.wait());
        const base::CaptureReply* reply = status.reply();
        ASSERT_TRUE(reply && reply->replied);
        EXPECT_TRUE(reply->text.contains(QStringLiteral("Bob")));
        EXPECT_EQ(reply->text.contains(QStringLiteral("^1Bob")), c.capturedInColour);
        EXPECT_TRUE(rig.console.text().contains(QStringLiteral("Bob")));
        EXPECT_EQ(rig.console.text().contains(QStringLiteral("^1Bob")), c.shownInColour);
    }
}

TEST(RconTransport, AChangedColorNamesSettingCountsWithinATenthOfASecond) {
    Rig rig;
    rig.transport->SendCommand(QStringLiteral("status"));
    rig.world.run(1000);
    rig.console.clear();
    rig.receive(kHeader + "^1one\n");
    rig.world.setPref("Console", "ColorNames", "1");
    rig.receive(kHeader + "^1two\n");
    rig.world.setPref("Console", "ColorNames", "0");
    rig.receive(kHeader + "^1three\n");
    EXPECT_EQ(rig.console.text(), "\r\n^1one\r\n\r\ntwo\r\n\r\n^1three\r\n");
}

TEST(RconTransport, DatagramsFromOtherSendersDropped) {
    const platform::Endpoint others[] = {
        {QHostAddress(QStringLiteral("127.0.0.2")), 28960},
        {QHostAddress(QStringLiteral("127.0.0.1")), 28961},
    };
    for (const platform::Endpoint& from : others) {
        Rig rig;
        rig.transport->SendCommand(QStringLiteral("status"));
        rig.world.run(1000);
        const QString console = rig.console.text();
        rig.replyBuffer.clear();
        rig.receive(kHeader + "spoofed\n", from);
        EXPECT_EQ(rig.console.text(), console) << from.address.toString().toStdString();
        EXPECT_TRUE(rig.replyBuffer.isEmpty());
    }
}

TEST(RconTransport, PasswordsMaskedInTheConsoleOnly) {
    Rig rig;
    rig.transport->SendCommand(QStringLiteral("set rcon_password newpw"));
    rig.world.run(1000);
    // The server gets the command as typed; the echo hides the value.
    EXPECT_EQ(rig.server.commands().back(), "set rcon_password newpw");
    EXPECT_TRUE(rig.console.text().contains("] set rcon_password ********\r\n"));
    EXPECT_FALSE(rig.console.text().contains("newpw"));

    rig.console.clear();
    rig.replyBuffer.clear();
    rig.receive(kHeader + "\"rconPassword\" is:\"secret^7\" default:\"^7\"\n");
    EXPECT_EQ(rig.console.text(), "\r\n\"rconPassword\" is:\"********\" default:\"^7\"\r\n");
    EXPECT_EQ(rig.replyBuffer.text(), "\r\n\"rconPassword\" is:\"secret^7\" default:\"^7\"\r\n");
}

TEST(RconTransport, PasswordRowCutBetweenDatagramsStaysMasked) {
    const QByteArray rows[] = {
        "\"g_password\" is: \"secret^7\" default: \"^7\"",
        "S     A  rcon_password \"secret\"",
    };
    for (const QByteArray& row : rows) {
        Rig rig;
        rig.transport->SendCommand(QStringLiteral("cvarlist"));
        rig.world.run(1000);
        // Every place at which the server could cut the row.
        for (qsizetype cut = 1; cut < row.size(); ++cut) {
            rig.console.clear();
            rig.replyBuffer.clear();
            rig.receive(kHeader + row.left(cut));
            rig.receive(kHeader + row.mid(cut) + "\n");
            const QString whole = "\r\n" + QString::fromLatin1(row) + "\r\n";
            EXPECT_EQ(rig.console.text(), base::MaskPasswordReplies(whole)) << row.left(cut).data();
            EXPECT_EQ(rig.replyBuffer.text(), whole);
        }
    }
}

TEST(RconTransport, PasswordRowCutAroundACommandStaysMasked) {
    const QByteArray rows[] = {
        "\"rcon_password\" is: \"Secret^7\" default: \"^7\"",
        "S     A  rcon_password \"Secret\"",
    };
    // What may come between the two halves of the row in the console.
    struct Between {
        const char* name;
        std::function<void(Rig&)> act;
        bool emptied = false;
    };
    const Between betweens[] = {
        {"a command's echo", [](Rig& rig) { rig.transport->SendCommand("status"); }},
        {"the console emptied", [](Rig& rig) { rig.console.clear(); }, true},
        {"two echoes",
         [](Rig& rig) {
             rig.transport->SendCommand("status");
             rig.transport->SendCommand("serverinfo");
         }},
    };
    const QRegularExpression echoes(QStringLiteral("-{22}\r\n\\[[0-9:]{8}\\] [a-z]+\r\n-{22}"));
    for (const QByteArray& row : rows) {
        for (const auto& [between, act, emptied] : betweens) {
            for (qsizetype cut = 1; cut < row.size(); ++cut) {
                Rig rig;
                rig.transport->SendCommand(QStringLiteral("cvarlist"));
                rig.world.run(1000);
                rig.console.clear();
                rig.replyBuffer.clear();
                rig.receive(kHeader + row.left(cut));
                act(rig);
                // The rest of the row is on its way before the server has read the command.
                rig.world.network.send(kServer, rig.client(), kHeader + row.mid(cut) + "\n");
                rig.world.run(25);
                // The console's text without the echoes and line ends: the row, masked whole.
                QString shown = rig.console.text();
                shown.remove(echoes).remove(QStringLiteral("\r\n"));
                const QString whole = QString::fromLatin1(row);
                // Emptied, the console keeps only the rest of the row.
                const QString masked = base::MaskPasswordReplies(whole);
                EXPECT_TRUE(shown == masked || (emptied && masked.endsWith(shown)))
                    << between << " after " << row.left(cut).data() << ": " << shown.toStdString();
                EXPECT_EQ(rig.replyBuffer.text(), "\r\n" + whole + "\r\n");
            }
        }
    }
}

TEST(RconTransport, PasswordRowCutAroundAnotherRepliesDatagramStaysMasked) {
    const QByteArray secret = "Zq9Vw8Xk";
    const QByteArray rows[] = {
        "\"rcon_password\" is: \"" + secret + "^7\" default: \"^7\"",
        "\"rconpassword\" is:\"" + secret + "^7\" default:\"^7\"",
        "S     A  rcon_password \"" + secret + "\"",
    };
    // Another reply's datagram between the halves: rows without quotes, a cvar reply, one cut.
    const QByteArray others[] = {
        "map: mp_crash\nnum score ping guid\n",
        "\"sv_hostname\" is: \"My Server^7\" default: \"CoD4Host^7\"\n",
        "map: mp_crash\nnum sc",
    };
    for (const QByteArray& row : rows) {
        const qsizetype value = row.indexOf(secret);
        for (const QByteArray& other : others) {
            // Every cut from the value's opening quote to its closing one.
            for (qsizetype cut = value; cut <= value + secret.size(); ++cut) {
                SCOPED_TRACE(row.left(cut).toStdString() + " | " + other.toStdString());
                Rig rig;
                rig.transport->SendCommand(QStringLiteral("cvarlist"));
                rig.world.run(1000);
                rig.console.clear();
                rig.replyBuffer.clear();
                const QByteArray datagrams[] = {row.left(cut), other, row.mid(cut) + "\n"};
                base::ConsoleBuffer sent;
                for (const QByteArray& datagram : datagrams) {
                    rig.receive(kHeader + datagram);
                    sent.appendReply(base::CleanReply(QString::fromLatin1(datagram), false));
                }
                const QString shown = rig.console.text();
                for (qsizetype i = 0; i + 2 <= secret.size(); ++i)
                    EXPECT_FALSE(shown.contains(QLatin1String(secret.mid(i, 2))))
                        << shown.toStdString();
                // The rest of the row and the other reply's own rows still show.
                EXPECT_TRUE(shown.contains(row.endsWith("\"") ? "\"\r\n" : "default"));
                EXPECT_TRUE(
                    shown.contains(other.contains("sv_hostname") ? "My Server^7" : "num sc"));
                EXPECT_EQ(rig.replyBuffer.text(), sent.text());
            }
        }
    }
}

TEST(RconTransport, ACvarQueryReadsTheServersValue) {
    Rig rig;
    rig.server.setCvar(QStringLiteral("sv_hostname"), QStringLiteral("My Server"));
    rig.replyBuffer.append(QStringLiteral("\"sv_hostname\" is:\"stale^7\""));
    const base::Ticket query = rig.transport->SendCommand(
        {.command = QStringLiteral("sv_hostname"), .settleMs = 1000, .fromAsked = true});
    EXPECT_EQ(query.reply(), nullptr);
    ASSERT_TRUE(query.wait());
    EXPECT_EQ(rig.transport->readCvar(QStringLiteral("sv_hostname"), *query.reply()).value,
              "My Server");
    EXPECT_EQ(rig.server.commands().back(), "sv_hostname");
    // Read after the query's second.
    EXPECT_EQ(rig.world.clock.nowMs(), 1000);
}

TEST(RconTransport, AnAnswerThatWaitedInTheSocketIsReadBeforeTheVerdict) {
    // The server unbans the name and says so; the answer must not be taken for none, which Kick
    // Center would show as "did not take" and keep the name in its local list. Its unban is read
    // a second after it went and never sent twice.
    struct Case {
        const char* name;
        // The server's answer leaves this much later than the network's own time.
        std::int64_t serverMs = 0;
        // Another sender's datagram reaches the program then: the channel holds its next read.
        std::optional<std::int64_t> strangerAt{};
        // The program is busy (a large file saved on a loaded machine) from the moment the answer
        // lands.
        std::int64_t stallMs = 0;
    };
    const Case cases[] = {
        {"it lands as the read is due", base::Request::kReplyWaitMs - 40},
        {"it waits while the channel holds its reads", base::Request::kReplyWaitMs - 42,
         base::Request::kReplyWaitMs - 3},
        {"the program was stalled past the wait", 0, std::nullopt, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.server.setPlayerNames({QStringLiteral("Bob")});
        rig.server.execute(QStringLiteral("banUser Bob"));
        ASSERT_EQ(rig.server.bannedNames(), QStringList({"Bob"}));
        static_cast<simserver::SimServerPeer*>(rig.world.network.peerAt(kServer))
            ->setExtraLatencyMs(c.serverMs);
        std::optional<base::Judgement> judged;
        const base::Ticket unban = rig.transport->SendCommand(
            {.command = QStringLiteral("unbanUser Bob"),
             .settleMs = base::Request::kReplyWaitMs,
             .fromAsked = true,
             .resends = 0,
             .done = [&](const base::CaptureReply& reply) {
                 judged = rig.transport->judge(QStringLiteral("unbanUser Bob"), reply);
             }});
        if (c.strangerAt)
            rig.world.clock.schedule(*c.strangerAt, [&] {
                rig.world.network.send({kServer.address, 40000}, rig.client(), "x", 0);
            });
        if (c.stallMs > 0)
            rig.world.clock.schedule(2 * rig.world.network.latencyMs(),
                                     [&] { rig.world.clock.spend(c.stallMs); });
        rig.world.run(c.stallMs + 3000);
        ASSERT_TRUE(judged.has_value());
        EXPECT_TRUE(judged->taken());
        EXPECT_TRUE(rig.server.bannedNames().isEmpty());
        EXPECT_EQ(rig.server.commands(), QStringList({"unbanUser Bob"}));
        EXPECT_FALSE(rig.console.text().contains("did not answer"))
            << rig.console.text().toStdString();
    }
}

TEST(SilenceWatch, ADatagramTheSocketHeldAsTheSilenceFellDueKeepsItAway) {
    // Two sends without a datagram for five seconds are a silence, unless the socket holds one
    // that the program, busy, has not read yet.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "none");
        platform::SimClock clock;
        std::vector<bool> told;
        base::SilenceWatch* watching = nullptr;
        base::SilenceWatch watch(
            clock, [&](bool silent) { told.push_back(silent); },
            [&] {
                if (held)
                    watching->datagramReceived();
            });
        watching = &watch;
        watch.requestSent();
        clock.advance(600);
        watch.requestSent();
        clock.advance(base::SilenceWatch::kSilenceMs);
        EXPECT_EQ(watch.silent(), !held);
        EXPECT_EQ(told, held ? std::vector<bool>() : std::vector<bool>({true}));
    }
}

TEST(RconTransport, LongReplyInSeveralDatagramsKeepsEveryRow) {
    Rig rig;
    rig.server.setPlayerCount(30);
    rig.server.setChunkSize(100);  // cuts inside rows
    rig.transport->SendCommand(QStringLiteral("status"));
    rig.world.run(1000);
    // Row for row as the server wrote them: none broken at a datagram boundary.
    const QStringList rows =
        rig.server.execute(QStringLiteral("status")).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rig.replyBuffer.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), rows);
    EXPECT_TRUE(rig.replyBuffer.text().startsWith(QStringLiteral("\r\n")));
}

TEST(RconTransport, AnnouncementThenTheCommandTwoSecondsLater) {
    struct Case {
        const char* name;
        const char* ingameMess;
        const char* onChange;
        QStringList commands;
        std::int64_t gapMs;  // between the two requests
    } cases[] = {
        {"with signature",
         "0",
         "0",
         {"Say ^7ReZ UV 9.1 ^4||^7 Map restart by ^4Admin", "map_restart"},
         2000},
        {"settings missing",
         "",
         "",
         {"Say ^7ReZ UV 9.1 ^4||^7 Map restart by ^4Admin", "map_restart"},
         2000},
        {"without signature",
         "0",
         "1",
         {"Say  ^4||^7 Map restart by ^4Admin", "map_restart"},
         2000},
        {"announcements off", "1", "0", {"map_restart"}, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.world.setPref("Messages", "IngameMess", c.ingameMess);
        rig.world.setPref("Messages", "IngameMessOnChange", c.onChange);
        rig.transport->SendCommandWithMessage(QStringLiteral("map_restart"),
                                              QStringLiteral("Map restart"));
        // The caller is held for the wait, and only for it.
        EXPECT_EQ(rig.world.clock.nowMs(), c.gapMs) << c.name;
        rig.world.run(1000);
        EXPECT_EQ(rig.server.commands(), c.commands) << c.name;
        const auto& requests = rig.server.requests();
        if (requests.size() == 2) {
            EXPECT_EQ(requests[1].atMs - requests[0].atMs, c.gapMs) << c.name;
        }
    }
}

TEST(RconTransport, AnnounceLineForms) {
    Rig rig;
    EXPECT_EQ(rig.transport->AnnounceLine("Kick", true), "Say ^7ReZ UV 9.1 ^4||^7 Kick by ^4Admin");
    EXPECT_EQ(rig.transport->AnnounceLine("Kick", false), "Say  ^4||^7 Kick by ^4Admin");
    rig.adminName.clear();
    EXPECT_EQ(rig.transport->AnnounceLine("", true), "Say ^7ReZ UV 9.1 ^4||^7  by ^4");
}

TEST(RconTransport, ClosedChannelShowsTheBoxAndSendsNothing) {
    Rig rig;
    TimedDialogs dialogs(rig.world.dialogs, rig.world.clock);
    rig.world.services.dialogs = &dialogs;
    rig.world.dialogs.setHoldMs(500);
    rig.channel->close();

    rig.transport->SendCommand(QStringLiteral("status"));
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    const platform::ScriptedDialogs::Shown& box = rig.world.dialogs.shown()[0];
    EXPECT_EQ(box.text, "You are not connected to a server!");
    EXPECT_EQ(box.title, "Not connected");
    EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);

    // Through the announcement: one box for the whole unit, none of which goes.
    dialogs.openedAtMs.clear();
    const std::int64_t start = rig.world.clock.nowMs();
    rig.transport->SendCommandWithMessage(QStringLiteral("map_restart"), QStringLiteral("x"));
    rig.world.run(5000);
    EXPECT_EQ(rig.world.dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.openedAtMs, std::vector<std::int64_t>({start}));

    EXPECT_TRUE(rig.world.network.sent().empty());
    EXPECT_TRUE(rig.console.isEmpty());
}

TEST(RconTransport, NotConnectedBoxInTheChosenLanguage) {
    Rig rig;
    QDir().mkpath(rig.world.services.folder.path("Lang"));
    QFile file(rig.world.services.folder.languageFile("Deutsch"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[StatusMessages]\r\nNotConnectedError=Nicht verbunden!\r\n");
    file.close();
    rig.world.setPref("Settings", "Lang", "Deutsch");
    rig.channel->close();

    rig.transport->SendCommand(QStringLiteral("status"));
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text, "Nicht verbunden!");
    // No fallback to English for a key the file lacks.
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "");
}

TEST(RconTransport, OwnerGoneDuringTheWait) {
    Rig rig;
    rig.world.clock.schedule(1000, [&] { rig.transport.reset(); });
    base::RconTransport* transport = rig.transport.get();
    const base::Ticket unit =
        transport->SendCommandWithMessage(QStringLiteral("map_restart"), QStringLiteral("x"));
    // The hold ends with the transport, and nothing was read.
    EXPECT_TRUE(unit.ended());
    EXPECT_EQ(unit.reply(), nullptr);
    EXPECT_EQ(rig.world.clock.nowMs(), 1000);
    // The say line went out; the command did not, and later datagrams find no handler.
    EXPECT_EQ(rig.server.commands().size(), 1u);
    rig.replyBuffer.clear();
    rig.receive(kHeader + "late\n");
    EXPECT_TRUE(rig.replyBuffer.isEmpty());
}

TEST(RconTransport, ACommandsAnswerIsJudgedAndARefusalNamedOnce) {
    Rig rig;
    rig.server.setLackingCvars({QStringLiteral("scr_killcam")});
    int taken = 0;
    const base::Ticket refused = rig.transport->SendCommand(
        rig.transport->judged({.command = QStringLiteral("scr_killcam 1")}, [&] { ++taken; }));
    rig.world.run(700);
    // A command keeps what its answer said.
    ASSERT_NE(refused.reply(), nullptr);
    EXPECT_TRUE(refused.reply()->text.contains("unknown command: scr_killcam"));
    rig.transport->SendCommand(
        rig.transport->judged({.command = QStringLiteral("scr_team_fftype 1")}, [&] { ++taken; }));
    rig.world.run(700);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(rig.console.text().count("Refused by the server: "), 1);
    EXPECT_TRUE(rig.console.text().contains(
        "Refused by the server: scr_killcam 1 (the server said: unknown command: scr_killcam)"));

    // A window that waits shows the box in place of the line: the password said as such.
    rig.server.setRconPassword(QStringLiteral("changed"));
    const base::Ticket waited = rig.transport->SendCommand(
        {.command = QStringLiteral("clientkick 3"), .settleMs = 1000, .resends = 0});
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return waited.ended(); }, 5000));
    ASSERT_NE(waited.reply(), nullptr);
    EXPECT_FALSE(
        rig.transport
            ->judge(QStringLiteral("clientkick 3"), *waited.reply(), {.where = base::SaidIn::Box})
            .taken());
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Refused by the server");
    EXPECT_TRUE(rig.world.dialogs.messages()[0].contains(
        "The server no longer takes the rcon password (it said: Invalid password.)"));
    // Said: the next refusal of the password adds no line.
    rig.transport->SendCommand(rig.transport->judged({.command = QStringLiteral("scr_killcam 0")}));
    rig.world.run(700);
    EXPECT_FALSE(rig.console.text().contains("no longer takes the rcon password"));
}

// The door says what a window did not get: the box's title from the verdict, the door's words
// (the command and the server's words, or no answer and whether it was asked again, or what
// mends a refused password) and then the window's own, which name only what it did not do. In
// the console on one line, no answer only where the window names something; a request that never
// went says nothing. A cvar's read is judged the same, its line outranking the rest.
TEST(RconTransport, TheDoorSaysWhatWasNotTakenTitledByItsVerdict) {
    static constexpr lang::Section kSection = lang::OwnSection("DoorTest");
    static constexpr lang::Text kRefused{kSection, "Refused", "%1 not run."};
    static constexpr lang::Text kUnanswered{kSection, "Unanswered", "%1 not known."};
    const base::Said said{.where = base::SaidIn::Box,
                          .names = QStringLiteral("a.cfg"),
                          .refused = &kRefused,
                          .unanswered = &kUnanswered};
    const auto reply = [](const char* text, bool replied = true, int sends = 1) {
        return base::CaptureReply{.done = true,
                                  .sent = sends > 0,
                                  .sends = sends,
                                  .replied = replied,
                                  .text = QString::fromLatin1(text)};
    };
    const QString password =
        "The server no longer takes the rcon password (it said: Invalid password.). Nothing is "
        "taken until it does: type the server's rcon password into the main window's \"Rcon "
        "Password:\" field, and the next request uses it; save it in this server's profile to "
        "keep it.";
    struct Case {
        const char* name;
        base::CaptureReply reply;
        base::Said said;
        // The box's text and title, or the console's new line; none for nothing said.
        QString shown;
        const char* title;
        // Read as a cvar (g_x) rather than judged as the command.
        bool cvar = false;
    };
    base::Said unnamed = said;
    unnamed.names.clear();
    base::Said console = said;
    console.where = base::SaidIn::Console;
    const base::Said doorAlone{.where = base::SaidIn::Box};
    const Case cases[] = {
        {"a refusal, the server's words first", reply("couldn't exec a.cfg\n"), said,
         "The server did not take exec a.cfg.\r\n\r\nIt said: couldn't exec a.cfg\r\n\r\na.cfg "
         "not run.",
         "Refused by the server"},
        {"the password's refusal and what mends it", reply("Invalid password.\n"), said,
         password + "\r\n\r\na.cfg not run.", "Refused by the server"},
        {"nothing named", reply("Unknown command \"exec\"\n"), unnamed,
         "The server did not take exec a.cfg.\r\n\r\nIt said: Unknown command \"exec\"\r\n\r\n "
         "not run.",
         "Refused by the server"},
        {"no answer, asked once", reply("", false), said,
         "The server did not answer exec a.cfg.\r\n\r\na.cfg not known.",
         "No answer from the server"},
        {"no answer, asked again", reply("", false, 2), said,
         "The server did not answer exec a.cfg, also when it was asked again.\r\n\r\na.cfg not "
         "known.",
         "No answer from the server"},
        {"the door alone, a refusal", reply("couldn't exec a.cfg\n"), doorAlone,
         "The server did not take exec a.cfg.\r\n\r\nIt said: couldn't exec a.cfg",
         "Refused by the server"},
        {"the door alone, no answer", reply("", false), doorAlone,
         "The server did not answer exec a.cfg.\r\n\r\nIt may not have taken it: nothing is "
         "shown as done.",
         "No answer from the server"},
        {"in the console", reply("couldn't exec a.cfg\n"), console,
         "Refused by the server: exec a.cfg (the server said: couldn't exec a.cfg) a.cfg not run.",
         nullptr},
        {"no answer in the console", reply("", false), console,
         "The server did not answer exec a.cfg. a.cfg not known.", nullptr},
        {"no answer in the console, nothing named", reply("", false), base::Said{}, QString(),
         nullptr},
        {"taken", reply("execing a.cfg\n"), said, QString(), nullptr},
        {"never went", reply("", false, 0), said, QString(), nullptr},
        {"a cvar's line outranks a refusal's words", reply("\"g_x\" is:\"Invalid password.^7\"\n"),
         said, QString(), nullptr, true},
        {"a cvar refused", reply("unknown command: g_x\n"), said,
         "The server did not take g_x.\r\n\r\nIt said: unknown command: g_x\r\n\r\na.cfg not run.",
         "Refused by the server", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const QString command = c.cvar ? QStringLiteral("g_x") : QStringLiteral("exec a.cfg");
        const base::Judgement judged =
            c.cvar ? rig.transport->readCvar(command, c.reply, c.said).judged
                   : rig.transport->judge(command, c.reply, c.said);
        EXPECT_EQ(judged.taken(), c.reply.replied && c.shown.isEmpty());
        const QString line = rig.console.text();
        if (c.shown.isEmpty() || !c.title) {
            EXPECT_TRUE(rig.world.dialogs.shown().empty());
        } else {
            ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
            EXPECT_EQ(rig.world.dialogs.shown()[0].title, c.title);
            EXPECT_EQ(rig.world.dialogs.messages()[0], c.shown);
        }
        EXPECT_EQ(line, !c.shown.isEmpty() && !c.title ? "\r\n" + c.shown : QString());
    }
}

// The refused password is said once in the console until a request is taken again: a judged
// command's answer or a cvar's read, never a read that gave no value.
TEST(RconTransport, TheRefusedPasswordIsSaidAgainOnlyAfterATakenRequest) {
    const auto reply = [](const char* text) {
        return base::CaptureReply{
            .done = true, .sent = true, .sends = 1, .replied = true, .text = QLatin1String(text)};
    };
    const struct {
        const char* name;
        std::function<void(base::RconTransport&)> between;
        bool saidAgain;
    } cases[] = {
        {"nothing between", [](base::RconTransport&) {}, false},
        {"a command taken",
         [&](base::RconTransport& rcon) { rcon.judge("kick x", reply("kicked\n")); }, true},
        {"a cvar read",
         [&](base::RconTransport& rcon) { rcon.readCvar("g_x", reply("\"g_x\" is:\"1^7\"\n")); },
         true},
        {"a cvar read in a run",
         [&](base::RconTransport& rcon) {
             std::vector<base::RefusedRead> run;
             rcon.readCvar("g_x", reply("\"g_x\" is:\"1^7\"\n"), run);
         },
         true},
        {"a refusal of another kind",
         [&](base::RconTransport& rcon) { rcon.judge("g_x", reply("unknown command: g_x\n")); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.transport->judge("kick y", reply("Bad rconpassword.\n"));
        c.between(*rig.transport);
        rig.transport->judge("kick z", reply("Bad rconpassword.\n"));
        EXPECT_EQ(rig.console.text().count("no longer takes the rcon password"),
                  c.saidAgain ? 2 : 1);
    }
}

// A read-back's refusals are kept while it runs and named at its end: those of one verdict in one
// line naming every cvar, the refused password as the door says it, in the run's box.
TEST(RconTransport, ARunsRefusedReadsAreNamedTogether) {
    static constexpr lang::Section kSection = lang::OwnSection("RunTest");
    static constexpr lang::Text kStopped{kSection, "Stopped", "The run stopped."};
    const auto reply = [](const QString& text) {
        return base::CaptureReply{
            .done = true, .sent = true, .sends = 1, .replied = true, .text = text};
    };
    const struct {
        const char* name;
        QStringList replies;
        QStringList lines;
        QStringList boxes;
    } cases[] = {
        {"one",
         {"unknown command: a"},
         {"Refused by the server: a (the server said: unknown "
          "command: a)"},
         {}},
        {"three alike, one read between",
         {"unknown command: a", "\"b\" is:\"1^7\"", "unknown command: c", "unknown command: d"},
         {"Refused by the server: a, c, d (the server said of the first: unknown command: a)"},
         {}},
        {"the password among them",
         {"unknown command: a", "Invalid password.", "unknown command: c"},
         {"Refused by the server: a, c (the server said of the first: unknown command: a)"},
         {"The server no longer takes the rcon password (it said: Invalid password.)"}},
        {"none refused", {"\"a\" is:\"1^7\"", ""}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        std::vector<base::RefusedRead> run;
        for (qsizetype i = 0; i < c.replies.size(); ++i) {
            const QString cvar(QChar(static_cast<char16_t>(u'a' + i)));
            rig.transport->readCvar(cvar, reply(c.replies[i]), run);
        }
        // Nothing is said while the run goes on.
        EXPECT_TRUE(rig.console.isEmpty());
        rig.transport->nameRefused(std::move(run),
                                   {.where = base::SaidIn::Box, .refused = &kStopped});
        const QStringList lines =
            rig.console.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(lines, c.lines);
        const QStringList boxes = rig.world.dialogs.messages();
        ASSERT_EQ(boxes.size(), c.boxes.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(boxes[i].startsWith(c.boxes[i])) << boxes[i].toStdString();
            EXPECT_TRUE(boxes[i].endsWith("\r\n\r\nThe run stopped.")) << boxes[i].toStdString();
            EXPECT_EQ(rig.world.dialogs.shown()[i].title, "Refused by the server");
        }
    }
}

TEST(SendChecks, ACommandPastWhatTheServerReadsIsAskedFirst) {
    // "rcon pw " is 8 bytes of the request's text.
    const struct {
        const char* name;
        qsizetype commandBytes;
        bool open;
        bool asked;
    } rows[] = {
        {"1,100 bytes", 1100, true, true},
        {"one byte past", 1023 - 8 + 1, true, true},
        {"exactly the limit", 1023 - 8, true, false},
        {"a closed channel says so when it sends", 1100, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const platform::MsgAnswer answer :
             {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
            Rig rig;
            if (!row.open)
                rig.channel->close();
            rig.world.dialogs.answerMessage(answer);
            const QString command(row.commandBytes, u'x');
            const bool goes = base::ConfirmCommandFits(*rig.transport, rig.world.services, command);
            EXPECT_EQ(goes, !row.asked || answer == platform::MsgAnswer::Yes);
            ASSERT_EQ(rig.world.dialogs.shown().size(), row.asked ? 1u : 0u);
            if (!row.asked)
                continue;
            const auto& box = rig.world.dialogs.shown()[0];
            EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
            EXPECT_EQ(box.title, "Command too long");
            EXPECT_TRUE(box.text.contains(
                QStringLiteral("a command of %1 bytes").arg(row.commandBytes + 8)))
                << box.text.toStdString();
            EXPECT_TRUE(box.text.contains("only the first 1023 bytes"));
        }
    }
}

TEST(SendChecks, CharactersTheWireCannotCarryAreNamed) {
    const struct {
        const char* name;
        QString text;
        QStringList lost;
    } rows[] = {
        {"plain", QStringLiteral("Hello ^1all ?"), {}},
        {"Windows-1252's own beyond Latin-1", QStringLiteral("\u20AC \u2019 \u00E9"), {}},
        {"Japanese, each once",
         QStringLiteral("\u65E5\u672C\u8A9E \u65E5"),
         {QStringLiteral("\u65E5"), QStringLiteral("\u672C"), QStringLiteral("\u8A9E")}},
        {"a character beyond the first plane is one",
         QStringLiteral("a \U0001F600 b"),
         {QStringLiteral("\U0001F600")}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(base::UncarriedCharacters(row.text), row.lost) << row.name;

    for (const platform::MsgAnswer answer : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        Rig rig;
        rig.world.dialogs.answerMessage(answer);
        EXPECT_EQ(base::ConfirmCarried(rig.world.services, QStringLiteral("\u65E5\u672C\u8A9E")),
                  answer == platform::MsgAnswer::Yes);
        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        EXPECT_TRUE(rig.world.dialogs.shown()[0].text.startsWith(
            QStringLiteral("These characters reach the players as ?: \u65E5 \u672C \u8A9E")));
        EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    }
}

TEST(RefusalBox, TitledForWhatHappened) {
    const struct {
        base::Refusal what;
        const char* title;
    } rows[] = {
        {base::Refusal::NotSent, "Not sent"},
        {base::Refusal::ByServer, "Refused by the server"},
        {base::Refusal::NotConnected, "Not connected"},
        {base::Refusal::NotKept, "Not kept"},
        {base::Refusal::Unanswered, "No answer from the server"},
    };
    static constexpr lang::Section kSection = lang::OwnSection("TestMessages");
    static constexpr lang::Text kWhy{kSection, "Why", "\"%1\" went nowhere: %2"};
    for (const auto& row : rows) {
        Rig rig;
        base::ShowRefused(rig.world.services, row.what, kWhy, QStringLiteral("50%"),
                          QStringLiteral("%1"));
        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(rig.world.dialogs.shown()[0].title, row.title);
        EXPECT_EQ(rig.world.dialogs.shown()[0].text, "\"50%\" went nowhere: %1");
        EXPECT_EQ(rig.world.dialogs.shown()[0].icon, platform::MsgIcon::Exclamation);
    }
    // The transport's own box is the same one.
    Rig rig;
    rig.channel->close();
    rig.transport->SendCommand(QStringLiteral("status"));
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Not connected");
    EXPECT_EQ(rig.world.dialogs.shown()[0].text, "You are not connected to a server!");
}

TEST(RconTransport, ASendTheSocketRefusedIsSaidSoAndNotEchoed) {
    Rig rig;
    // The server's name resolves to nothing: the channel stays open, every send fails.
    rig.channel->open(QStringLiteral("nowhere.example"), 28960);
    rig.world.run(rig.world.network.lookupDelayMs() + 10);
    rig.transport->SendCommand(QStringLiteral("g_password secret"));
    rig.world.run(2000);
    const QString console = rig.console.text();
    EXPECT_EQ(console, "\r\nNot sent (the network refused it): g_password ********");
    EXPECT_TRUE(rig.transport->queue().idle());
}

// A window's action as a chain: the query's continuation reads its reply and asks the next; the
// owner keeps the tickets, says when the chain has ended, and ends it when it goes.
TEST(RequestChains, AQueryThenACommandInItsContinuation) {
    Rig rig;
    rig.server.setCvar("g_banIPs", "10.0.0.1");
    base::RequestChains chains;
    int idle = 0;
    chains.setIdle([&idle] { ++idle; });
    QStringList steps;
    chains.ask(*rig.transport,
               {.command = QStringLiteral("g_banIPs"),
                .settleMs = base::Request::kReplyWaitMs,
                .done = [&](const base::CaptureReply& reply) {
                    steps.append(base::CvarValue(reply.text, QStringLiteral("g_banIPs"))
                                     .value_or(QStringLiteral("none")));
                    chains.ask(*rig.transport,
                               {.command = QStringLiteral("g_banIPs \"10.0.0.1 10.0.0.2\""),
                                .done = [&](const base::CaptureReply& set) {
                                    steps.append(set.sent ? QStringLiteral("set")
                                                          : QStringLiteral("unsent"));
                                }});
                }});
    // The handler has returned; the chain goes on on the clock.
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(chains.underWay());
    rig.world.run(3000);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("set")}));
    EXPECT_FALSE(chains.underWay());
    EXPECT_EQ(idle, 1);
    EXPECT_EQ(rig.server.cvar("g_banIPs"), QStringLiteral("10.0.0.1 10.0.0.2"));
}

TEST(RequestChains, EndedOrGoneTheContinuationNeverRuns) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        Rig rig;
        auto chains = std::make_unique<base::RequestChains>();
        bool ran = false;
        // Behind a command, so the query is still waiting for its turn when the chain ends.
        rig.transport->SendCommand(QStringLiteral("say hi"));
        chains->ask(*rig.transport, {.command = QStringLiteral("status"),
                                     .settleMs = base::Request::kReplyWaitMs,
                                     .done = [&ran](const base::CaptureReply&) { ran = true; }});
        if (destroyed)
            chains.reset();
        else
            chains->endAll();
        rig.world.run(3000);
        EXPECT_FALSE(ran);
        // Given up with its ticket before it went: never sent.
        EXPECT_EQ(rig.server.commands(), QStringList{QStringLiteral("say hi")});
        EXPECT_TRUE(!chains || !chains->underWay());
    }
}

// A request that never went ends its chain: the continuation, which reads a reply, never runs;
// the chain's own branch for it does, once, at once or when the queue drops it.
TEST(RequestChains, WhatIsKeptBackRunsItsOwnBranchNeverTheContinuation) {
    struct Case {
        const char* name;
        // Readies the rig, before the chain asks.
        std::function<void(Rig&)> before;
        // After the chain asked.
        std::function<void(Rig&)> after;
        bool atOnce;
        QStringList boxes;
    };
    const QString notConnected = QStringLiteral("You are not connected to a server!");
    const Case cases[] = {
        {"not connected", [](Rig& rig) { rig.channel->close(); }, {}, true, {notConnected}},
        {"closed while it waited its turn",
         [](Rig& rig) { rig.transport->SendCommand(QStringLiteral("say hi")); },
         [](Rig& rig) { rig.channel->close(); },
         false,
         {}},
        {"the same unit still under way",
         [](Rig& rig) {
             rig.transport->send({.command = QStringLiteral("status"),
                                  .sayLine = QStringLiteral("say once"),
                                  .settleMs = base::Request::kReplyWaitMs});
         },
         {},
         true,
         {}},
    };
    for (const Case& c : cases) {
        for (const bool withBranch : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (withBranch ? ", with" : ", without"));
            Rig rig;
            c.before(rig);
            base::RequestChains chains;
            int idle = 0;
            chains.setIdle([&idle] { ++idle; });
            int continued = 0;
            int keptBack = 0;
            chains.ask(*rig.transport,
                       {.command = QStringLiteral("status"),
                        .sayLine = QStringLiteral("say once"),
                        .settleMs = base::Request::kReplyWaitMs,
                        .done = [&continued](const base::CaptureReply&) { ++continued; }},
                       withBranch ? base::RequestChains::KeptBack([&keptBack] { ++keptBack; })
                                  : base::RequestChains::KeptBack());
            EXPECT_EQ(keptBack, withBranch && c.atOnce ? 1 : 0);
            if (c.after)
                c.after(rig);
            rig.world.run(5000);
            EXPECT_EQ(continued, 0);
            EXPECT_EQ(keptBack, withBranch ? 1 : 0);
            EXPECT_FALSE(chains.underWay());
            EXPECT_EQ(idle, 1);
            EXPECT_EQ(rig.world.dialogs.messages(), c.boxes);
        }
    }
}

}  // namespace
