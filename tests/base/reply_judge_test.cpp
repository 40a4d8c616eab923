// What the servers answer, read as taken or refused: commands and queries alike.
#include "base/transport/reply_judge.h"
#include "base/transport/request.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using base::Verdict;

// Each refusal as the engines print it (ioquake3's and the games' engine, their game code), a
// reply of its own, and what only looks like one.
TEST(ReplyJudge, EachRefusalOfTheServersIsNamedByItsLine) {
    // Rows are filled by position, so a field added, dropped or moved here shifts the meaning of
    // every row below. A row is one whole exchange: whether an answer came, its text, then what
    // the judge must make of it. Where a row guards against a false match, the refusal's wording
    // stands somewhere it must not count: inside a quoted value, after a speaker's name, in a
    // status row or on a later line.
    const struct {
        // Printed when a check fails. One test runs all the rows, so this label is what tells the
        // failing row from the others; the judge never sees it.
        const char* name;
        // Kept apart from the text because a blank answer and silence mean different things:
        // "\r\n" with true is Taken, as some commands print nothing, while an empty text with
        // false is NoReply.
        bool replied;
        // The text as received. An answer here starts with "\r\n", so the judge has to get past a
        // blank line before it meets the first line that counts. The end may lack a line break, as
        // in "\r\nBad rcon". Take care with \x19 in new rows: a hex escape swallows every hex
        // digit after it, and here the colon that follows ends it.
        const char* reply;
        // Several wordings share one verdict: read only, write protected, cheat protected and not
        // user created are all ReadOnly. A shared opening or ending does not settle it: "Error:
        // Invalid address" is BadArgument but "Error: Ban ... supersedes" is NotAllowed, and
        // "Playernum 7 does not exist." is NoSuchPlayer but "Cvar foo does not exist." is
        // NotFound.
        Verdict verdict;
        // The refusing line as the server wrote it, without its line ends but with its case and
        // inner blanks kept, as the two blanks in "Usage:  addip <ip-mask>" show. It is one line
        // even if more follow: the banUser usage gives its first line and leaves out "banUser all
        // = kick everyone". Empty for Taken and NoReply.
        const char* words;
    } cases[] = {
        {"empty print", true, "\r\n", Verdict::Taken, ""},
        {"a line of its own", true, "\r\nCarl was banned\r\n", Verdict::Taken, ""},
        {"latched", true, "\r\ng_gametype will be changed upon restarting.\r\n", Verdict::Taken,
         ""},
        {"no reply", false, "", Verdict::NoReply, ""},

        // The password.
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

        // Commands.
        {"unknown command, quoted", true, "\r\nUnknown command \"banUser\"\r\n",
         Verdict::UnknownCommand, "Unknown command \"banUser\""},
        {"unknown command, after a colon", true, "\r\nunknown command: scr_team_fftype\r\n",
         Verdict::UnknownCommand, "unknown command: scr_team_fftype"},
        {"name gone", true, "\r\nPlayer Carl is not on the server\r\n", Verdict::NoSuchPlayer,
         "Player Carl is not on the server"},
        {"name gone, game code", true, "\r\nUser Carl is not on the server\r\n",
         Verdict::NoSuchPlayer, "User Carl is not on the server"},
        {"no player given", true, "\r\nNo player specified.\r\n", Verdict::NoSuchPlayer,
         "No player specified."},
        {"number gone", true, "\r\nClient 2 is not active\r\n", Verdict::NoSuchPlayer,
         "Client 2 is not active"},
        {"number gone, game code", true, "\r\nClient 2 is not connected\r\n", Verdict::NoSuchPlayer,
         "Client 2 is not connected"},
        {"out of range", true, "\r\nBad client slot: 64\r\n", Verdict::NoSuchPlayer,
         "Bad client slot: 64"},
        {"not a number", true, "\r\nBad slot number: x\r\n", Verdict::NoSuchPlayer,
         "Bad slot number: x"},
        {"sayto a name gone", true, "\r\nNo such player name: Carl.\r\n", Verdict::NoSuchPlayer,
         "No such player name: Carl."},
        {"not a client number", true, "\r\nnot a valid client number: \"x\"\r\n",
         Verdict::NoSuchPlayer, "not a valid client number: \"x\""},
        {"ban of a number gone", true, "\r\nError: Playernum 7 does not exist.\r\n",
         Verdict::NoSuchPlayer, "Error: Playernum 7 does not exist."},
        {"the host player", true, "\r\nCannot kick host player\r\n", Verdict::NotAllowed,
         "Cannot kick host player"},
        {"a local player", true, "\r\nKick failed - local player\r\n", Verdict::NotAllowed,
         "Kick failed - local player"},
        {"usage", true, "\r\nUsage: banUser <player name>\r\nbanUser all = kick everyone\r\n",
         Verdict::Usage, "Usage: banUser <player name>"},
        {"usage in lower case", true, "\r\nusage: set <variable> <value>\r\n", Verdict::Usage,
         "usage: set <variable> <value>"},
        {"usage with two blanks", true, "\r\nUsage:  addip <ip-mask>\r\n", Verdict::Usage,
         "Usage:  addip <ip-mask>"},
        {"exec without a file", true, "\r\nexec <filename> : execute a script file\r\n",
         Verdict::Usage, "exec <filename> : execute a script file"},
        {"vstr without a cvar", true, "\r\nvstr <variablename> : execute a variable command\r\n",
         Verdict::Usage, "vstr <variablename> : execute a variable command"},
        {"config missing", true, "\r\ncouldn't exec war.cfg\r\n", Verdict::NotExecuted,
         "couldn't exec war.cfg"},
        {"map missing", true, "\r\nCan't find map maps/mp/mp_nowhere.d3dbsp\r\n",
         Verdict::NoSuchMap, "Can't find map maps/mp/mp_nowhere.d3dbsp"},
        {"no map runs", true, "\r\nServer is not running.\r\n", Verdict::NotRunning,
         "Server is not running."},
        {"a bad address after a warning", true,
         "\r\nSys_StringToSockaddr: Error resolving 999.1: Name or service not known\r\n"
         "Error: Invalid address 999.1\r\n",
         Verdict::BadArgument, "Error: Invalid address 999.1"},
        {"a bad ban number", true, "\r\nError: Invalid ban number given\r\n", Verdict::BadArgument,
         "Error: Invalid ban number given"},
        {"a ban another covers", true,
         "\r\nError: Ban 10.0.0.0/8 supersedes already existing Ban 10.1.0.0/16\r\n",
         Verdict::NotAllowed, "Error: Ban 10.0.0.0/8 supersedes already existing Ban 10.1.0.0/16"},
        {"the ban list full", true, "\r\nError: Maximum number of bans/exceptions exceeded.\r\n",
         Verdict::NotAllowed, "Error: Maximum number of bans/exceptions exceeded."},
        {"removeip of none", true, "\r\nDidn't find 1.2.3.4.\r\n", Verdict::NotFound,
         "Didn't find 1.2.3.4."},

        // Cvars.
        {"read only", true, "\r\nsv_maxclients is read only.\r\n", Verdict::ReadOnly,
         "sv_maxclients is read only."},
        {"read only, the name quoted", true, "\r\n\"sv_cheats\" is read only.\r\n",
         Verdict::ReadOnly, "\"sv_cheats\" is read only."},
        {"write protected", true, "\r\nfs_basepath is write protected.\r\n", Verdict::ReadOnly,
         "fs_basepath is write protected."},
        {"cheat protected", true, "\r\ntimescale is cheat protected.\r\n", Verdict::ReadOnly,
         "timescale is cheat protected."},
        {"cheat protected, the name quoted", true, "\r\n\"g_speed\" is cheat protected.\r\n",
         Verdict::ReadOnly, "\"g_speed\" is cheat protected."},
        {"unset of the engine's own", true,
         "\r\nError: unset: Variable sv_hostname is not user created.\r\n", Verdict::ReadOnly,
         "Error: unset: Variable sv_hostname is not user created."},
        {"a bad cvar name", true, "\r\ninvalid cvar name string: a\\b\r\n", Verdict::BadArgument,
         "invalid cvar name string: a\\b"},
        {"print of none", true, "\r\nCvar foo does not exist.\r\n", Verdict::NotFound,
         "Cvar foo does not exist."},

        // Queries: a read refused is no empty value, an empty one is taken.
        {"a cvar the server lacks", true, "\r\nunknown command: scr_killcam\r\n",
         Verdict::UnknownCommand, "unknown command: scr_killcam"},
        {"status without a map", true, "\r\nServer is not running.\r\n", Verdict::NotRunning,
         "Server is not running."},
        {"status of nobody", true,
         "\r\nmap: aggressor\r\ncl score ping name            address                "
         "                 rate \r\n-- ----- ---- --------------- ------------------------------"
         "--------- -----\r\n\r\n",
         Verdict::Taken, ""},
        {"an empty value", true, "\r\n\"g_motd\" is:\"^7\", the default\r\n", Verdict::Taken, ""},
        {"an empty listing", true, "\r\nDirectory of maps bsp\r\n---------------\r\n",
         Verdict::Taken, ""},

        // What only quotes a refusal's words refuses nothing.
        {"a name in a line", true, "\r\nPlayer Carl is not on the server yet joined\r\n",
         Verdict::Taken, ""},
        {"a password inside a line", true, "\r\nsaid Bad rconpassword. twice\r\n", Verdict::Taken,
         ""},
        {"a server name", true,
         "\r\n\"sv_hostname\" is:\"unknown command^7\" default:\"noname^7\"\r\n", Verdict::Taken,
         ""},
        {"a cvar's value, dvar form", true,
         "\r\n\"g_motd\" is: \"sv_cheats is cheat protected.^7\" default: \"^7\"\r\n",
         Verdict::Taken, ""},
        {"a chat line", true, "\r\nconsole: sv_cheats is cheat protected.\r\n", Verdict::Taken, ""},
        {"a chat line that is a refusal's tail", true, "\r\nconsole: is read only.\r\n",
         Verdict::Taken, ""},
        {"a chat line of the password", true, "\r\nconsole: Bad rconpassword.\r\n", Verdict::Taken,
         ""},
        {"a player called unknown command", true,
         "\r\nmap: mp_harbor\r\nnum score ping guid   name            lastmsg address        "
         "       qport rate\r\n  0     5   48 123456 unknown command^7      0 10.0.0.1:28960   "
         "12345 25000\r\n",
         Verdict::Taken, ""},
        {"a player called as a refusal", true,
         "\r\n  1     0   50 Server is not running.^7      0 10.0.0.2:28960   12345 25000\r\n",
         Verdict::Taken, ""},

        // Only the first line can refuse: a taken command's own output comes after it.
        {"the real engine's kick of a player called unknown command", true,
         "\r\nbroadcast: print \"unknown command: x^7 was kicked\\n\"\r\nClientDisconnect: 4\r\n"
         "unknown command: x^7\x19: oa_dm1 kinda wears on me, ...\r\n",
         Verdict::Taken, ""},
        {"the real engine's kick of a player called usage", true,
         "\r\nbroadcast: print \"usage: x^7 was kicked\\n\"\r\nClientDisconnect: 4\r\n"
         "usage: x^7\x19: oa_dm1 kinda wears on me, ...\r\n",
         Verdict::Taken, ""},
        {"the real engine's kick of a player called couldn't exec", true,
         "\r\nbroadcast: print \"couldn't exec x^7 was kicked\\n\"\r\nClientDisconnect: 4\r\n"
         "couldn't exec x^7\x19: oa_dm1 kinda wears on me, ...\r\n",
         Verdict::Taken, ""},
        {"a config that execs one the server lacks", true,
         "\r\nexecing war.cfg\r\ncouldn't exec other.cfg\r\n", Verdict::Taken, ""},
        {"a farewell chat the reply starts with", true,
         "\r\nunknown command: x^7\x19: Time to call it a night.\r\n", Verdict::Taken, ""},
        {"a farewell chat, the colours stripped", true,
         "\r\nBad rconpassword.\x19: Time to call it a night.\r\n", Verdict::Taken, ""},
        {"a chat line of a refusal that may come later", true,
         "\r\nbroadcast: print \"x^7 was kicked\\n\"\r\nError: Invalid address x^7\x19: bye\r\n",
         Verdict::Taken, ""},
        {"a listing of files named as refusals", true,
         "\r\nDirectory of maps/mp bsp\r\n---------------\r\nusage: x.bsp\r\n"
         "Unknown command x.bsp\r\ncouldn't exec x.bsp\r\nError: Invalid address x.bsp\r\n",
         Verdict::Taken, ""},
    };
    // The checks in the loop are EXPECT, not ASSERT, so a row that fails does not hide the result
    // of the rows after it.
    for (const auto& c : cases) {
        // fromLatin1 turns each byte into the character of the same number, so the \x19 of the
        // chat rows reaches the judge as U+0019. It stops at a zero byte, so a reply in the table
        // cannot hold one.
        const base::Judgement judged = base::JudgeReply(c.replied, QString::fromLatin1(c.reply));
        // The row with the address warning shows that a refusal may stand below the first line:
        // the Sys_StringToSockaddr line is passed over and "Error: Invalid address 999.1" gives
        // BadArgument. After "execing war.cfg", though, the line "couldn't exec other.cfg" changes
        // nothing and the reply stays Taken.
        EXPECT_EQ(judged.verdict, c.verdict) << c.name;
        // Compared whole, so a leftover "\r", a trimmed full stop or the wrong line fails here
        // even when the verdict is right.
        EXPECT_EQ(judged.words, QString::fromLatin1(c.words)) << c.name;
        // NoReply is left out on purpose: silence is neither refused nor taken. Code that reads
        // "not refused" as success would therefore count a lost answer as a command that ran.
        EXPECT_EQ(judged.refused(), c.verdict != Verdict::Taken && c.verdict != Verdict::NoReply)
            << c.name;
        // With the check above this pins three outcomes: Taken is taken only, NoReply is neither,
        // and every other verdict is refused only. A new verdict counts as a refusal unless both
        // expectations are changed.
        EXPECT_EQ(judged.taken(), c.verdict == Verdict::Taken) << c.name;
    }
}

// A query of one cvar reads its value, or says why there is none.
TEST(ReplyJudge, ACvarReadIsItsValueOrWhyThereIsNone) {
    // Positional rows again, now for one cvar's read. They pair the verdict with the value, since
    // neither follows from the other: a Taken reply may still carry no value.
    const struct {
        const char* name;
        // False in the last but one row, which expects the same as a request sent and left
        // unanswered: NoReply and no value. The reading alone does not tell these two apart.
        bool sent;
        // True with a text of just "\r\n" is an answer that does not mention the cvar: the verdict
        // is Taken, yet there is no value.
        bool replied;
        const char* cvar;
        // The value stands in quotes after "is:", with or without a blank between, and its closing
        // ^7 is not part of it: "dm^7" reads as dm, and "^7" alone as an empty value.
        const char* reply;
        Verdict verdict;
        // An empty string means the cvar is set to nothing; nullopt means no value was read. The
        // plain literals in the rows become a QString through its const char* constructor, so they
        // need a build without QT_NO_CAST_FROM_ASCII.
        std::optional<QString> value;
    } cases[] = {
        {"a value", true, true, "g_gametype", "\r\n\"g_gametype\" is:\"dm^7\" default:\"dm^7\"\r\n",
         Verdict::Taken, "dm"},
        {"an empty value", true, true, "g_motd", "\r\n\"g_motd\" is:\"^7\", the default\r\n",
         Verdict::Taken, ""},
        {"a refusal", true, true, "g_motd", "\r\nBad rconpassword.\r\n", Verdict::WrongPassword,
         std::nullopt},
        {"a cvar the server lacks", true, true, "scr_killcam",
         "\r\nunknown command: scr_killcam\r\n", Verdict::UnknownCommand, std::nullopt},
        {"answered without the cvar", true, true, "g_motd", "\r\n", Verdict::Taken, std::nullopt},
        {"no reply", true, false, "g_motd", "", Verdict::NoReply, std::nullopt},
        {"never sent", false, false, "g_motd", "", Verdict::NoReply, std::nullopt},
        {"a value that quotes a refusal", true, true, "g_gametype",
         "\r\n\"g_gametype\" is: \"Bad rconpassword.^7\" default: \"dm^7\"\r\n", Verdict::Taken,
         "Bad rconpassword."},
    };
    for (const auto& c : cases) {
        // Designated initialisers must follow the order in which the struct declares its members.
        // sends is derived from sent, so that a row cannot claim a request that went out zero
        // times.
        const base::CaptureReply reply{.done = true,
                                       .sent = c.sent,
                                       .sends = c.sent ? 1 : 0,
                                       .replied = c.replied,
                                       .text = QString::fromLatin1(c.reply)};
        // Takes a pointer because there may be no reply at all, which the check after the loop
        // covers.
        const base::CvarReading read = base::ReadCvar(&reply, QString::fromLatin1(c.cvar));
        EXPECT_EQ(read.judged.verdict, c.verdict) << c.name;
        // Compares the optionals themselves, so nullopt and an empty string differ: an unanswered
        // read that came back as "" would fail here.
        EXPECT_EQ(read.value, c.value) << c.name;
    }
    // A null reply must read as NoReply, like a request that got no answer. It stands outside the
    // table because each row there builds a reply.
    EXPECT_EQ(base::ReadCvar(nullptr, u"g_motd").judged.verdict, Verdict::NoReply);
}

}  // namespace
