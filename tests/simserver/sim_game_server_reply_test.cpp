// The simulated servers' answers on the wire: reply forms per game, refusals, datagram cutting
// and the request throttle.
#include "rcon_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using simserver::Game;
using simserver::SimGameServer;
using simtest::Console;
using simtest::rconRequest;
using simtest::replyText;

namespace {

// One row of the reply table. The name becomes the suffix of the generated test, so it has to be
// unique in the table and hold only letters, digits and underscores. Command and reply are plain
// literals that the test reads as Latin-1.
struct GameReply {
    const char* name;
    Game game;
    const char* command;
    const char* expected;
};

class ReplyPerGame : public testing::TestWithParam<GameReply> {};

// Each row gets a fresh server, so no row sees a cvar changed by another. The reply is compared
// whole, which pins spaces, colour codes and the closing newline as well as the value.
TEST_P(ReplyPerGame, AnswersAsTheGameDoes) {
    SimGameServer server(GetParam().game, QStringLiteral("pw"));
    // Gives sv_hostname a value that differs from its default, so the hostname rows show that the
    // two halves of the answer come from different places. The colour codes inside the value must
    // come back untouched.
    server.setCvar(QStringLiteral("sv_hostname"), QStringLiteral("^1Red ^7Host"));
    Console console(server);
    EXPECT_EQ(console(QString::fromLatin1(GetParam().command)),
              QString::fromLatin1(GetParam().expected));
}

// CoD and UO put no space after the colons, CoD2 and CoD4 put one, and CoD4 adds a line with the
// domain. Names come back in the server's own spelling: SV_HOSTNAME is answered as sv_hostname,
// and rconPassword as rconpassword. The ^7 after each value resets the colour, so it stands even
// behind an empty one. An unknown word is quoted back, while a known command without output, such
// as fast_restart on CoD2, gives an empty reply.
INSTANTIATE_TEST_SUITE_P(
    Games, ReplyPerGame,
    testing::Values(
        GameReply{"CoDQuery", Game::CoD, "sv_hostname",
                  "\"sv_hostname\" is:\"^1Red ^7Host^7\" default:\"CoDHost^7\"\n"},
        GameReply{"UOQueryAnyCase", Game::CoDUO, "SV_HOSTNAME",
                  "\"sv_hostname\" is:\"^1Red ^7Host^7\" default:\"CoDUOHost^7\"\n"},
        GameReply{"CoD2Query", Game::CoD2, "sv_hostname",
                  "\"sv_hostname\" is: \"^1Red ^7Host^7\" default: \"CoD2Host^7\"\n"},
        GameReply{"CoD4QueryWithDomain", Game::CoD4, "sv_hostname",
                  "\"sv_hostname\" is: \"^1Red ^7Host^7\" default: \"CoD4Host^7\"\n"
                  "  Domain is any text\n"},
        GameReply{"CoD4BooleanDomain", Game::CoD4, "sv_pure",
                  "\"sv_pure\" is: \"1^7\" default: \"1^7\"\n  Domain is 0 or 1\n"},
        GameReply{"CoDGamename", Game::CoD, "gamename",
                  "\"gamename\" is:\"Call of Duty^7\" default:\"Call of Duty^7\"\n"},
        GameReply{"UOGamename", Game::CoDUO, "gamename",
                  "\"gamename\" is:\"CoD:United Offensive^7\" default:\"CoD:United "
                  "Offensive^7\"\n"},
        GameReply{"CoD2Gamename", Game::CoD2, "gamename",
                  "\"gamename\" is: \"Call of Duty 2^7\" default: \"Call of Duty 2^7\"\n"},
        GameReply{"PublicServerPassword", Game::CoD, "g_password",
                  "\"g_password\" is:\"^7\" default:\"^7\"\n"},
        GameReply{"CoDPasswordCvar", Game::CoD, "rconPassword",
                  "\"rconpassword\" is:\"pw^7\" default:\"^7\"\n"},
        GameReply{"CoD2PasswordCvar", Game::CoD2, "rcon_Password",
                  "\"rcon_password\" is: \"pw^7\" default: \"^7\"\n"},
        GameReply{"UnknownWord", Game::CoD4, "nosuchthing", "Unknown command \"nosuchthing\"\n"},
        GameReply{"FastRestartUnknownOnCoD", Game::CoD, "fast_restart",
                  "Unknown command \"fast_restart\"\n"},
        GameReply{"FastRestartOnCoD2", Game::CoD2, "fast_restart", ""},
        GameReply{"EmptyCommand", Game::CoD2, "", ""}),
    [](const testing::TestParamInfo<GameReply>& info) { return info.param.name; });

// One row of the refusal table: the server's game, mode and password, and the exact text a wrong
// guess must earn.
struct Refusal {
    const char* name;
    Game game;
    SimGameServer::RefusalMode mode;
    const char* serverPassword;
    const char* expected;
};

class RefusalPerGame : public testing::TestWithParam<Refusal> {};

// The request always carries "guess", which matches no row's password, so every row has to end in
// a refusal.
TEST_P(RefusalPerGame, RefusesWithTheGamesText) {
    SimGameServer server(GetParam().game, QString::fromLatin1(GetParam().serverPassword));
    server.setRefusalMode(GetParam().mode);
    // This is the server's first request, so the throttle has nothing to measure from and the
    // refusal cannot be dropped.
    const QList<QByteArray> replies =
        server.handle(rconRequest(QStringLiteral("guess"), QStringLiteral("g_password")), 0);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replyText(replies), QString::fromLatin1(GetParam().expected));
    // The refused command must not have run either; the text alone would not show that.
    EXPECT_EQ(server.executed(), QStringList());
}

// CoD and UO share their wording and the later games have their own. The CoD4x mode replaces the
// game's text with "Bad rcon", which has no newline at its end.
INSTANTIATE_TEST_SUITE_P(
    Games, RefusalPerGame,
    testing::Values(Refusal{"CoDWrong", Game::CoD, SimGameServer::RefusalMode::Standard, "pw",
                            "Bad rconpassword.\n"},
                    Refusal{"UOWrong", Game::CoDUO, SimGameServer::RefusalMode::Standard, "pw",
                            "Bad rconpassword.\n"},
                    Refusal{"CoDNoneSet", Game::CoD, SimGameServer::RefusalMode::Standard, "",
                            "No rconpassword set on the server.\n"},
                    Refusal{"CoD2Wrong", Game::CoD2, SimGameServer::RefusalMode::Standard, "pw",
                            "Invalid password.\n"},
                    Refusal{"CoD4NoneSet", Game::CoD4, SimGameServer::RefusalMode::Standard, "",
                            "The server must set 'rcon_password' for clients to use 'rcon'.\n"},
                    Refusal{"CoD4xWrong", Game::CoD4, SimGameServer::RefusalMode::CoD4xBadRcon,
                            "pw", "Bad rcon"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Covers two ways a command can fail on a running server: the cvar is not there, or the password
// was changed behind the client's back.
TEST(SimGameServerRefusals, ALackingCvarIsUnknownAndAPasswordChangedAtTheConsoleIsRefused) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    server.setLackingCvars({QStringLiteral("scr_team_fftype")});
    simtest::Console console(server);
    // The refusal names only the cvar and leaves out the argument "1". Its form, lower case with a
    // colon, differs from the quoted "Unknown command" of the reply table.
    EXPECT_EQ(console(QStringLiteral("scr_team_fftype 1")),
              QStringLiteral("unknown command: scr_team_fftype\n"));
    // The lookup ignores case, but the word is sent back as it was typed.
    EXPECT_EQ(console(QStringLiteral("SCR_TEAM_FFTYPE")),
              QStringLiteral("unknown command: SCR_TEAM_FFTYPE\n"));
    EXPECT_FALSE(server.hasCvar(QStringLiteral("scr_team_fftype")));
    EXPECT_EQ(console(QStringLiteral("scr_friendlyfire 1")), QString());

    // Typed at the server's own console, as the engine's console takes it.
    EXPECT_EQ(server.console(QStringLiteral("rcon_password changed")), QString());
    // This console still sends the old password, so the change made at the server takes effect
    // with the very next request.
    EXPECT_EQ(console(QStringLiteral("scr_friendlyfire 0")), QStringLiteral("Invalid password.\n"));
    // The value is still the 1 set above, so the refused command left the cvar alone.
    EXPECT_EQ(server.cvar(QStringLiteral("scr_friendlyfire")), QStringLiteral("1"));
    // A new console with the new password gets the empty answer of a successful set instead of the
    // refusal text.
    EXPECT_EQ(
        simtest::Console(server, QStringLiteral("changed"))(QStringLiteral("scr_friendlyfire 0")),
        QString());
}

// The request helper puts one blank between password and command, so the datagram holds two blanks
// after "pw". The first ends the password, the second belongs to the command, and the double
// blanks further on are kept too.
TEST(SimGameServerWire, PasswordEndsAtTheFirstBlankAndTheRestIsTheCommand) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    server.handle(rconRequest(QStringLiteral("pw"), QStringLiteral(" say  two  blanks")), 0);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].password, QStringLiteral("pw"));
    EXPECT_EQ(server.requests()[0].command, QStringLiteral(" say  two  blanks"));
}

// The four datagrams are one without the four 0xFF bytes, one with them but another word, one with
// the keyword in capitals, and an empty one. They are not even logged, unlike throttled or
// silenced requests, which are.
TEST(SimGameServerWire, DropsWhatIsNotAnRconRequest) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    for (const QByteArray& datagram :
         {QByteArrayLiteral("rcon pw status"), QByteArrayLiteral("\xFF\xFF\xFF\xFFgetstatus"),
          QByteArrayLiteral("\xFF\xFF\xFF\xFFRCON pw status"), QByteArray()}) {
        // The datagram is printed as hex because the 0xFF bytes are not readable text.
        EXPECT_TRUE(server.handle(datagram, 0).isEmpty()) << datagram.toHex().constData();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(SimGameServerWire, CutsLongOutputAtTheChunkSizeAlsoMidLine) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    server.setPlayerCount(6);
    // Runs the command directly, without password, throttle or cutting, to get the full text that
    // the datagrams must add up to.
    const QString whole = server.execute(QStringLiteral("status"));
    server.setChunkSize(100);
    const QList<QByteArray> datagrams =
        server.handle(rconRequest(QStringLiteral("pw"), QStringLiteral("status")), 0);
    // Rounds up: 250 characters need (250 + 99) / 100 = 3 datagrams, and 200 need just 2.
    // Characters can be counted as bytes because the wire uses one byte for each.
    ASSERT_EQ(datagrams.size(), (whole.size() + 99) / 100);
    bool cutMidLine = false;
    for (const QByteArray& datagram : datagrams) {
        // Each piece repeats the print header, and the header does not count towards the 100 bytes
        // checked below.
        ASSERT_TRUE(datagram.startsWith(simtest::kPrint));
        EXPECT_LE(datagram.size() - simtest::kPrint.size(), 100);
        // A piece without a newline at its end was cut inside a line, so a server that split only
        // at line ends would fail here.
        cutMidLine = cutMidLine || !datagram.endsWith('\n');
    }
    EXPECT_TRUE(cutMidLine);
    EXPECT_EQ(replyText(datagrams), whole);
}

// The defaults a server has before any setter is called. CoD4 cuts its output into much smaller
// pieces than the other three.
TEST(SimGameServerWire, DefaultChunkSizesAndThrottlePerGame) {
    const struct {
        Game game;
        int chunkSize;
        bool throttle;
    } rows[] = {{Game::CoD, 16368, true},
                {Game::CoDUO, 16368, true},
                {Game::CoD2, 16368, true},
                {Game::CoD4, 2032, true}};
    for (const auto& row : rows) {
        SimGameServer server(row.game, QStringLiteral("pw"));
        // The game tag in the message tells which row failed, as all rows share one test.
        EXPECT_EQ(server.chunkSize(), row.chunkSize) << simserver::gameTag(row.game).toStdString();
        EXPECT_EQ(server.throttle(), row.throttle) << simserver::gameTag(row.game).toStdString();
    }
}

// An empty result still produces one datagram holding nothing but the header, so a client can tell
// a finished command from a lost one.
TEST(SimGameServerWire, CommandWithoutOutputGetsOneBarePrint) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    const QList<QByteArray> datagrams =
        server.handle(rconRequest(QStringLiteral("pw"), QStringLiteral("say hello")), 0);
    ASSERT_EQ(datagrams.size(), 1);
    EXPECT_EQ(datagrams[0], simtest::kPrint);
}

TEST(SimGameServerWire, ThrottleDropsRequestsWithinHalfASecondOfTheLastAnswered) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    const QByteArray request = rconRequest(QStringLiteral("pw"), QStringLiteral("mapname"));
    const struct {
        std::int64_t atMs;
        // The half second counts from the last answered request, not the last received one. The
        // drops at 300 and 499 do not extend it, so 500 is answered; 999 is then 499 ms after that
        // answer and is dropped, and 1000 passes.
        bool answered;
    } steps[] = {{0, true}, {300, false}, {499, false}, {500, true}, {999, false}, {1000, true}};
    for (const auto& step : steps)
        EXPECT_EQ(!server.handle(request, step.atMs).isEmpty(), step.answered) << step.atMs;
    // Dropped requests are logged as well, so all six are there and the answered flag tells them
    // apart.
    ASSERT_EQ(server.requests().size(), std::size(steps));
    EXPECT_FALSE(server.requests()[1].answered);
    EXPECT_TRUE(server.requests()[3].answered);

    server.setThrottle(false);
    // Only 1 ms after the last answer, so this passes only because the throttle is off.
    EXPECT_FALSE(server.handle(request, 1001).isEmpty());
}

TEST(SimGameServerWire, EveryGameDropsARequestWithinHalfASecondUnlessTold) {
    for (Game game : {Game::CoD, Game::CoDUO, Game::CoD2, Game::CoD4}) {
        SimGameServer server(game, QStringLiteral("pw"));
        const QByteArray request = rconRequest(QStringLiteral("pw"), QStringLiteral("mapname"));
        EXPECT_FALSE(server.handle(request, 0).isEmpty());
        EXPECT_TRUE(server.handle(request, 499).isEmpty());
        server.setThrottle(false);
        // At 600 the half second since the request at 0 is over anyway. The next request, 1 ms
        // later, is the one that shows the throttle is off.
        EXPECT_FALSE(server.handle(request, 600).isEmpty());
        EXPECT_FALSE(server.handle(request, 601).isEmpty());
    }
}

TEST(SimGameServerWire, TheQuakeThreeLimitTakesABurstOfTenThenOneASecond) {
    SimGameServer server(Game::CoD4, QStringLiteral("pw"));
    server.setRateLimit(true);
    const QByteArray request = rconRequest(QStringLiteral("pw"), QStringLiteral("mapname"));
    // Every 600 ms, within the half-second throttle: the bucket fills and then lets one through
    // for each second that passed.
    std::vector<bool> answered;
    // With a burst of ten, the 30 requests must overflow the bucket: they span 17.4 seconds, which
    // frees about 17 places and leaves some 13 to hold.
    for (int i = 0; i < 30; ++i)
        answered.push_back(!server.handle(request, 600 * i).isEmpty());
    const auto firstDrop = std::find(answered.begin(), answered.end(), false);
    ASSERT_NE(firstDrop, answered.end());
    // Places are freed while the bucket fills, so the first drop may come later than the burst
    // size but not before it.
    EXPECT_GE(firstDrop - answered.begin(), SimGameServer::kRateBurst);
    // A quiet spell empties it again.
    for (int i = 0; i < SimGameServer::kRateBurst; ++i)
        EXPECT_FALSE(server.handle(request, 60000 + 600 * i).isEmpty()) << i;
}

TEST(SimGameServerWire, TheQuakeThreeLimitCountsEachSenderAddressWhateverItsPort) {
    // Another program on the program's own machine fills the bucket both share; a sender at
    // another address keeps its own.
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    // The requests below come 10 ms apart, so the half-second throttle would hide what the rate
    // limit does.
    server.setThrottle(false);
    server.setRateLimit(true);
    const QByteArray request = rconRequest(QStringLiteral("pw"), QStringLiteral("mapname"));
    const QHostAddress here(QStringLiteral("127.0.0.1"));
    // The same IPv4 address in its IPv6-mapped form, as a dual-stack socket reports it. It has to
    // share the bucket of the plain form.
    const QHostAddress mapped(QStringLiteral("::ffff:127.0.0.1"));
    const QHostAddress elsewhere(QStringLiteral("10.0.0.7"));
    // The burst is over well within the first second, so no place is freed and the bucket is
    // exactly full afterwards.
    for (int i = 0; i < SimGameServer::kRateBurst; ++i)
        ASSERT_FALSE(server.handle(request, 10 * i, here).isEmpty()) << i;
    EXPECT_TRUE(server.handle(request, 200, here).isEmpty());
    EXPECT_TRUE(server.handle(request, 300, mapped).isEmpty()) << "the same sender";
    EXPECT_FALSE(server.handle(request, 400, elsewhere).isEmpty());
    // One place a second: the first request after the second takes it, the next waits for the
    // one after.
    EXPECT_FALSE(server.handle(request, 1100, here).isEmpty());
    // Places are freed at whole seconds counted from the start, not from the last answer: 1100
    // used the one freed at 1000, 1700 finds none, and 2000 is answered though only 900 ms passed
    // since 1100. The drops at 200 and 300 took no place.
    EXPECT_TRUE(server.handle(request, 1700, here).isEmpty());
    EXPECT_FALSE(server.handle(request, 2000, here).isEmpty());
}

// A silent server still takes in and logs the request with the time it was handed, so a test can
// see what reached it. Only the answer is held back, and the answered flag stays false.
TEST(SimGameServerWire, SilentServerLogsButNeverAnswers) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    server.setSilent(true);
    EXPECT_TRUE(
        server.handle(rconRequest(QStringLiteral("pw"), QStringLiteral("status")), 7).isEmpty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].atMs, 7);
    EXPECT_EQ(server.commands(), QStringList{QStringLiteral("status")});
    EXPECT_FALSE(server.requests()[0].answered);
}

TEST(SimGameServerWire, KillserverAnswersOnceAndThenFallsSilent) {
    SimGameServer server(Game::CoD2, QStringLiteral("pw"));
    Console console(server);
    EXPECT_EQ(console(QStringLiteral("killserver")), QString());
    // QString treats null and empty as equal in a comparison, so isNull is needed to tell silence
    // from the empty answer that killserver got.
    EXPECT_TRUE(console(QStringLiteral("status")).isNull());
    server.setSilent(false);
    EXPECT_FALSE(console(QStringLiteral("status")).isEmpty());
}

TEST(SimGameServerWire, BytesAboveAsciiTravelAsWindows1252) {
    SimGameServer server(Game::CoD, QStringLiteral("pw"));
    // In Windows-1252 0x80 is the euro sign, where Latin-1 has a control character, so this byte
    // tells the two encodings apart. A hex escape swallows every hex digit after it; here the "u"
    // ends it.
    const QByteArray request = QByteArrayLiteral("\xFF\xFF\xFF\xFFrcon pw sv_hostname \x80uro\xE9");
    server.handle(request, 0);
    EXPECT_EQ(server.cvar(QStringLiteral("sv_hostname")), QStringLiteral("\u20ACuro\u00E9"));
    // Sent at 1000 to be clear of the half-second throttle that began with the request at 0.
    const QList<QByteArray> reply =
        server.handle(rconRequest(QStringLiteral("pw"), QStringLiteral("sv_hostname")), 1000);
    ASSERT_EQ(reply.size(), 1);
    // Looks at the raw bytes rather than the decoded text, so the encoding on the way out is
    // tested by itself.
    EXPECT_TRUE(reply[0].contains("\"\x80uro\xE9^7\""));
}

}  // namespace
