// What the servers answer, read as taken or refused.
#include "base/transport/reply_judge.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(ReplyJudge, EachRefusalOfTheServersIsNamedByItsLine) {
    using base::Verdict;
    const struct {
        const char* name;
        bool replied;
        const char* reply;
        Verdict verdict;
        const char* words;
    } cases[] = {
        {"empty print", true, "\r\n", Verdict::Taken, ""},
        {"a line of its own", true, "\r\nCarl was banned\r\n", Verdict::Taken, ""},
        {"latched", true, "\r\ng_gametype will be changed upon restarting.\r\n", Verdict::Taken,
         ""},
        {"no reply", false, "", Verdict::NoReply, ""},
        {"name gone", true, "\r\nPlayer Carl is not on the server\r\n", Verdict::NoSuchPlayer,
         "Player Carl is not on the server"},
        {"number gone", true, "\r\nClient 2 is not active\r\n", Verdict::NoSuchPlayer,
         "Client 2 is not active"},
        {"out of range", true, "\r\nBad client slot: 64\r\n", Verdict::NoSuchPlayer,
         "Bad client slot: 64"},
        {"not a number", true, "\r\nBad slot number: x\r\n", Verdict::NoSuchPlayer,
         "Bad slot number: x"},
        {"usage", true, "\r\nUsage: banUser <player name>\r\nbanUser all = kick everyone\r\n",
         Verdict::Usage, "Usage: banUser <player name>"},
        {"usage in lower case", true, "\r\nusage: set <variable> <value>\r\n", Verdict::Usage,
         "usage: set <variable> <value>"},
        {"unknown command, quoted", true, "\r\nUnknown command \"banUser\"\r\n",
         Verdict::UnknownCommand, "Unknown command \"banUser\""},
        {"unknown command, after a colon", true, "\r\nunknown command: scr_team_fftype\r\n",
         Verdict::UnknownCommand, "unknown command: scr_team_fftype"},
        {"bad password", true, "\r\nBad rconpassword.\r\n", Verdict::WrongPassword,
         "Bad rconpassword."},
        {"invalid password", true, "\r\nInvalid password.\r\n", Verdict::WrongPassword,
         "Invalid password."},
        {"CoD4x, no line end", true, "\r\nBad rcon", Verdict::WrongPassword, "Bad rcon"},
        {"no password set", true, "\r\nNo rconpassword set on the server.\r\n",
         Verdict::NoRconPassword, "No rconpassword set on the server."},
        {"no password set, dvar engines", true,
         "\r\nThe server must set 'rcon_password' for clients to use 'rcon'.\r\n",
         Verdict::NoRconPassword, "The server must set 'rcon_password' for clients to use 'rcon'."},
        {"config missing", true, "\r\ncouldn't exec war.cfg\r\n", Verdict::NotExecuted,
         "couldn't exec war.cfg"},
        {"map missing", true, "\r\nCan't find map maps/mp/mp_nowhere.d3dbsp\r\n",
         Verdict::NoSuchMap, "Can't find map maps/mp/mp_nowhere.d3dbsp"},
        {"read only", true, "\r\nsv_maxclients is read only.\r\n", Verdict::ReadOnly,
         "sv_maxclients is read only."},
        // What only looks like a refusal is none.
        {"a name in a line", true, "\r\nPlayer Carl is not on the server yet joined\r\n",
         Verdict::Taken, ""},
        {"a password inside a line", true, "\r\nsaid Bad rconpassword. twice\r\n", Verdict::Taken,
         ""},
    };
    for (const auto& c : cases) {
        const base::Judgement judged = base::JudgeReply(c.replied, QString::fromLatin1(c.reply));
        EXPECT_EQ(judged.verdict, c.verdict) << c.name;
        EXPECT_EQ(judged.words, QString::fromLatin1(c.words)) << c.name;
        EXPECT_EQ(base::ServerTookCommand(c.replied, QString::fromLatin1(c.reply)),
                  c.verdict == Verdict::Taken)
            << c.name;
    }
}

}  // namespace
