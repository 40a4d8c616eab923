// The status reply as the console holds it: each game's rule line and rows, names of every shape,
// and text that is no player row.
#include "admin_rig.h"

#include "admin/model/status_reply.h"
#include "base/transport/rcon_text.h"

namespace {

using admin::StatusPlayer;

const QString kRule = QStringLiteral(
    "--- ----- ---- ------ --------------- ------- --------------------- ----- -----");
const QString kRuleCoD4 = QStringLiteral(
    "--- ----- ---- -------------------------------- --------------- ------- "
    "--------------------- ----- -----");
const QString kEcho =
    QStringLiteral("\r\n----------------------\r\n[12:00:00] status\r\n----------------------");

QString reply(const QString& rule, const QStringList& rows) {
    QString text = kEcho +
                   QStringLiteral(
                       "\r\nmap: mp_harbor\r\nnum score ping guid   name    "
                       "        lastmsg address               qport rate\r\n") +
                   rule + QStringLiteral("\r\n");
    for (const QString& row : rows)
        text += row + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n");
}

StatusPlayer row(const char* num, const char* name, const char* guid = "123456",
                 const char* ping = "48") {
    return {QString::fromLatin1(num),
            QStringLiteral("12"),
            QString::fromLatin1(ping),
            QString::fromLatin1(guid),
            QString::fromLatin1(name),
            QStringLiteral("0"),
            QStringLiteral("192.168.1.20:28960"),
            QStringLiteral("4321"),
            QStringLiteral("25000")};
}

struct ParseCase {
    const char* name;
    QString text;
    QList<StatusPlayer> players;
};

// Failures name the case, not its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusParse : public testing::TestWithParam<ParseCase> {};

TEST_P(StatusParse, GivesTheRowsOfThePlayers) {
    EXPECT_EQ(admin::ParseStatusReply(GetParam().text), GetParam().players);
}

const QString kBob = QStringLiteral(
    "  3    12   48 123456 ^1Bob^7                   0 192.168.1.20:28960     "
    "4321 25000");

INSTANTIATE_TEST_SUITE_P(
    Layouts, StatusParse,
    testing::Values(
        ParseCase{"OnePlayer", reply(kRule, {kBob}), {row("3", "^1Bob^7")}},
        ParseCase{
            "CallOfDuty4",
            reply(kRuleCoD4, {QStringLiteral("  0    12   48 0123456789abcdef0123456789abcdef "
                                             "Sniper^7                0 192.168.1.20:28960  "
                                             "   4321 25000")}),
            {row("0", "Sniper^7", "0123456789abcdef0123456789abcdef")}},
        ParseCase{"NameWithBlanks",
                  reply(kRule, {QStringLiteral("  2    12   48 123456 The ^2Big^7 One^7           "
                                               "0 192.168.1.20:28960     4321 25000")}),
                  {row("2", "The ^2Big^7 One^7")}},
        ParseCase{"NameStartingWithTheScore",
                  reply(kRule, {QStringLiteral("  7    12   48 123456 12 Monkeys              0 "
                                               "192.168.1.20:28960     4321 25000")}),
                  {row("7", "12 Monkeys")}},
        // The server's own blanks stay: a name kick must name the player as the server does.
        ParseCase{"SeveralBlanksBetweenWords",
                  reply(kRule, {QStringLiteral("  1    12   48 123456 Big   Bad                0 "
                                               "192.168.1.20:28960     4321 25000")}),
                  {row("1", "Big   Bad")}},
        ParseCase{"EmptyName",
                  reply(kRule, {QStringLiteral("  4    12   48 123456                         0 "
                                               "192.168.1.20:28960     4321 25000")}),
                  {row("4", "")}},
        ParseCase{"StillConnecting",
                  reply(kRule, {QStringLiteral("  5    12 CNCT 123456 Newbie                  0 "
                                               "192.168.1.20:28960     4321 25000")}),
                  {row("5", "Newbie", "123456", "CNCT")}},
        ParseCase{"NoPlayers", reply(kRule, {}), {}}, ParseCase{"NoReply", kEcho, {}},
        ParseCase{"LineFeedsAlone",
                  QStringLiteral("map: mp_harbor\n") + kRule + u'\n' + kBob + u'\n',
                  {row("3", "^1Bob^7")}},
        // Only what follows the first rule counts; what other replies add after it is no row.
        ParseCase{"OtherRepliesAfterTheRows",
                  reply(kRule, {kBob}) + kEcho +
                      QStringLiteral("\r\n\"sv_hostname\" is:\"My server^7\" default:\"x^7\""),
                  {row("3", "^1Bob^7")}},
        // A row the server cut, with something else between its two halves, is two fragments.
        ParseCase{"RowCutInTwo",
                  reply(kRule, {QStringLiteral("  3    12   48 123456 The Big"), kEcho,
                                QStringLiteral(" One 0 192.168.1.20:28960     4321 25000"),
                                QStringLiteral("  6    12   48 123456 Ann A B C D E F")}),
                  {}},
        // Without the rule line the text is read from its 81st character on.
        ParseCase{"NoRuleLine",
                  QString(80, u'x') + QStringLiteral("\r\n") + kBob,
                  {row("3", "^1Bob^7")}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Each game's server, its reply through the transport into the console, and the parse of it.
TEST(StatusParse, ReadsEachGamesServerThroughTheConsole) {
    using simserver::Game;
    for (Game game : {Game::CoD, Game::CoDUO, Game::CoD2, Game::CoD4}) {
        SCOPED_TRACE(simserver::gameTag(game).toStdString());
        AdminRig rig(game, simserver::gameTag(game));
        rig.server.setPlayers({SimPlayer(0, QStringLiteral("^1Bob^7")),
                               SimPlayer(3, QStringLiteral("12 Monkeys")),
                               SimPlayer(9, QStringLiteral("The ^2Big^7 One"))});
        rig.rcon->SendCommand(QStringLiteral("status"));
        rig.world.run(100);
        const QList<StatusPlayer> players = admin::ParseStatusReply(rig.console.text());
        ASSERT_EQ(players.size(), 3);
        EXPECT_EQ(players[0].num, QStringLiteral("0"));
        EXPECT_EQ(base::StripColorCodes(players[0].name), QStringLiteral("Bob"));
        EXPECT_EQ(base::StripColorCodes(players[1].name), QStringLiteral("12 Monkeys"));
        EXPECT_EQ(players[1].score, QStringLiteral("12"));
        EXPECT_EQ(base::StripColorCodes(players[2].name), QStringLiteral("The Big One"));
        EXPECT_EQ(players[2].address, QStringLiteral("10.0.0.9:28960"));
        EXPECT_EQ(players[2].guid, QStringLiteral("100009"));
    }
}

// A reply longer than one datagram: rows cut between two datagrams are joined again.
TEST(StatusParse, ReadsAReplyTheServerCutIntoSeveralDatagrams) {
    AdminRig rig(simserver::Game::CoD4, QStringLiteral("cod4"));
    rig.server.setPlayerCount(20);
    rig.server.setChunkSize(333);
    rig.rcon->SendCommand(QStringLiteral("status"));
    rig.world.run(100);
    const QList<StatusPlayer> players = admin::ParseStatusReply(rig.console.text());
    ASSERT_EQ(players.size(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(players[i].num, QString::number(i));
        EXPECT_EQ(base::StripColorCodes(players[i].name), QStringLiteral("Player%1").arg(i + 1));
        EXPECT_EQ(players[i].guid.size(), 32);
        EXPECT_EQ(players[i].address, QStringLiteral("10.0.0.%1:28960").arg(i + 1));
    }
}

}  // namespace
