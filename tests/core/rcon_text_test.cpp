// The text conventions of the rcon channel, byte for byte.
#include "core/transport/rcon_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Text, not bytes: one character stands for each byte of the datagram, since CleanReply takes its
// input already decoded.
const QString kHeader = QString(4, QChar(0xFF)) + QStringLiteral("print\n");

// Both separating spaces stay when a part is empty, so an empty password leaves two in a row.
// Comparing QByteArrays covers the length, so nothing may follow the command, neither a line feed
// nor a zero byte.
TEST(RconRequest, BytesOnTheWire) {
    struct Case {
        const char* name;
        QString password;
        QString command;
        // A hex escape runs on while hex digits follow; the r of rcon and the spaces end it here,
        // but a text starting with a to f would need a split literal. In the last row the euro
        // sign is the single byte 0x80, as in Windows-1252, where UTF-8 would take three.
        QByteArray bytes;
    } cases[] = {
        {"plain", "pw", "status", QByteArray("\xFF\xFF\xFF\xFFrcon pw status")},
        {"empty password", "", "status", QByteArray("\xFF\xFF\xFF\xFFrcon  status")},
        {"empty command", "pw", "", QByteArray("\xFF\xFF\xFF\xFFrcon pw ")},
        {"both empty", "", "", QByteArray("\xFF\xFF\xFF\xFFrcon  ")},
        {"one byte a character", QString::fromUtf8("p\u00e4"), QString::fromUtf8("say \u20ac"),
         QByteArray("\xFF\xFF\xFF\xFFrcon p\xE4 say \x80")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::RconRequest(c.password, c.command), c.bytes) << c.name;
}

TEST(CommandEcho, DashesTimeAndCommand) {
    const QString dashes = QStringLiteral("----------------------");
    EXPECT_EQ(core::CommandEcho("status", QTime(14, 3, 27)),
              "\r\n" + dashes + "\r\n[14:03:27] status\r\n" + dashes);
    // Hours and minutes are padded to two digits, and the space after the bracket stays without a
    // command.
    EXPECT_EQ(core::CommandEcho("", QTime(9, 5, 0)),
              "\r\n" + dashes + "\r\n[09:05:00] \r\n" + dashes);
    // The echo masks password values as well. The six letters of secret become eight asterisks, so
    // the mask does not give away the length.
    EXPECT_EQ(core::CommandEcho("set rcon_password secret", QTime(9, 5, 0)),
              "\r\n" + dashes + "\r\n[09:05:00] set rcon_password ********\r\n" + dashes);
}

// The cvar name counts only as the first word, or as the second after set, seta, sets or setu in
// any case. It must match as a whole word, so g_passwords is left alone. Everything after the name
// is replaced by one mask, which is why "new pass" gives a single run of asterisks.
TEST(MaskPasswordCommand, PasswordValuesHidden) {
    struct Case {
        QString command;
        // A masked command is put together again with single spaces and no leading ones; a command
        // with nothing to hide comes back unchanged, trailing spaces included.
        QString shown;
    } cases[] = {
        {"rcon_password newpass", "rcon_password ********"},
        {"RconPassword new pass", "RconPassword ********"},
        {"g_password \"two words\"", "g_password ********"},
        {"sv_privatepassword x", "sv_privatepassword ********"},
        {"set rcon_password newpass", "set rcon_password ********"},
        {"seta g_password x", "seta g_password ********"},
        {"SETS sv_privatePassword x", "SETS sv_privatePassword ********"},
        {"setu rcon_password x", "setu rcon_password ********"},
        {"  rcon_password  newpass", "rcon_password ********"},
        // Nothing to hide: a query, or another cvar.
        {"rcon_password", "rcon_password"},
        {"rcon_password   ", "rcon_password   "},
        {"set rcon_password", "set rcon_password"},
        {"set sv_hostname rcon_password", "set sv_hostname rcon_password"},
        {"g_passwords 1", "g_passwords 1"},
        {"say rcon_password x", "say rcon_password x"},
        {"set", "set"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::MaskPasswordCommand(c.command), c.shown) << c.command.toStdString();
}

// Each line is judged by its cvar name, never by its value: sv_hostname set to rcon_password stays
// readable. In the "is:" forms the value starts after the third quote, in a cvar list row after
// the first. If the closing quote is missing, the mask runs to the end of that line and leaves the
// line end and the next line alone.
TEST(MaskPasswordReplies, ValueOfAPasswordCvarHidden) {
    struct Case {
        const char* name;
        QString reply;
        // The colour code inside the quotes goes with the value, so secret^7 becomes the bare
        // mask, while the default stays as sent.
        QString shown;
    } cases[] = {
        {"first form", "\"rconPassword\" is:\"secret^7\" default:\"^7\"\r\n",
         "\"rconPassword\" is:\"********\" default:\"^7\"\r\n"},
        {"second form", "\"g_password\" is: \"pw^7\" default: \"^7\"\r\nDomain is any text\r\n",
         "\"g_password\" is: \"********\" default: \"^7\"\r\nDomain is any text\r\n"},
        {"among other lines", "a\r\n\"sv_privatePassword\" is:\"x\"\r\n\"mapname\" is:\"mp_x\"",
         "a\r\n\"sv_privatePassword\" is:\"********\"\r\n\"mapname\" is:\"mp_x\""},
        {"value up to the line end", "\"rcon_password\" is:\"cut\r\nnext",
         "\"rcon_password\" is:\"********\r\nnext"},
        {"other cvar", "\"sv_hostname\" is:\"rcon_password\"\r\n",
         "\"sv_hostname\" is:\"rcon_password\"\r\n"},
        {"too few quotes", "\"rcon_password\" is:\r\n", "\"rcon_password\" is:\r\n"},
        {"cvar list rows",
         "S     A  rcon_password \"secret\"\r\n   sv_hostname \"rcon_password\"\r\n",
         "S     A  rcon_password \"********\"\r\n   sv_hostname \"rcon_password\"\r\n"},
        {"cvar list row ending inside its value", "S     A  rcon_password \"sec",
         "S     A  rcon_password \"********"},
        {"no quotes", "Bad rconpassword.\r\n", "Bad rconpassword.\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::MaskPasswordReplies(c.reply), c.shown) << c.name;
}

TEST(CleanReply, CodesHeadersAndLineEnds) {
    struct Case {
        const char* name;
        QString datagram;
        // Decides only about the colour codes; headers are removed and line ends changed either
        // way.
        bool strip;
        // The header goes together with its own line feed, so one, header, two leaves no blank
        // line between them. Each LF becomes CR LF without a look at what precedes it, hence the
        // doubled CR for input that already had one.
        QString cleaned;
    } cases[] = {
        {"strip on", kHeader + "^1Red^7 text^9\n", true, "Red text^9\r\n"},
        {"strip off", kHeader + "^1Red^7 text^9\n", false, "^1Red^7 text^9\r\n"},
        {"every code up to 7", "^0a^1b^2c^3d^4e^5f^6g^7h^8i", true, "abcdefgh^8i"},
        {"header mid-text", "one\n" + kHeader + "two\n", false, "one\r\ntwo\r\n"},
        {"no header", "plain\n", false, "plain\r\n"},
        {"CR LF gets another CR", kHeader + "a\r\nb", false, "a\r\r\nb"},
        {"header only", kHeader, false, ""},
        // One pass a code: removing one may leave another behind.
        {"single pass per code", "^^11", true, "^1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::CleanReply(c.datagram, c.strip), c.cleaned) << c.name;
}

TEST(StripColorCodes, AllTenCodes) {
    // Unlike CleanReply, which stops at ^7, this also removes ^8 and ^9. A caret before anything
    // but a digit stays.
    EXPECT_EQ(core::StripColorCodes("^0a^1b^2c^3d^4e^5f^6g^7h^8i^9j^x"), "abcdefghij^x");
}

// ParseCvarReply takes what stands between the third and fourth quote of the buffer, whichever
// cvar that belongs to. CvarValue looks for the line of the named cvar and drops one ^7 from the
// end, so with g_gametype answered before mapname the first gives dm^7 and the second mp_x.
TEST(CvarReply, ParseAndValue) {
    struct Case {
        const char* name;
        QString buffer;
        QString cvar;
        std::optional<QString> parsed;  // ParseCvarReply
        // An empty string means the cvar is set to nothing; nullopt means no value for it was
        // found. Callers must keep the two apart, and comparing the optionals does so here.
        std::optional<QString> value;   // CvarValue
    } cases[] = {
        {"first form", "\r\n\"sv_hostname\" is:\"My Server^7\" default:\"CoD Host^7\"\r\n",
         "sv_hostname", "My Server^7", "My Server"},
        {"second form with latched and domain",
         "\r\n\"g_gametype\" is: \"war^7\" default: \"dm^7\"\r\nlatched: \"sd\"\r\nDomain is any "
         "text\r\n",
         "g_gametype", "war^7", "war"},
        {"case of the name ignored", "\r\n\"SV_HostName\" is:\"x^7\" default:\"^7\"\r\n",
         "sv_hostname", "x^7", "x"},
        {"only one ^7 dropped", "\r\n\"a\" is:\"v^7^7\" default:\"^7\"\r\n", "a", "v^7^7", "v^7"},
        {"stripped reply", "\r\n\"a\" is:\"v\" default:\"d\"\r\n", "a", "v", "v"},
        {"empty value", "\r\n\"a\" is:\"^7\" default:\"d\"\r\n", "a", "^7", ""},
        {"value equals the default", "\r\n\"sv_hostname\" is:\"noname^7\", the default\r\n",
         "sv_hostname", "noname^7", "noname"},
        {"refusal before the reply",
         "\r\nBad rconpassword.\r\n\r\n\"mapname\" is:\"mp_crash^7\" default:\"^7\"\r\n", "mapname",
         "mp_crash^7", "mp_crash"},
        {"another cvar's line first",
         "\r\n\"g_gametype\" is:\"dm^7\" default:\"^7\"\r\n\r\n\"mapname\" is:\"mp_x^7\" "
         "default:\"^7\"\r\n",
         "mapname", "dm^7", "mp_x"},
        {"only another cvar", "\r\n\"g_gametype\" is:\"dm^7\" default:\"^7\"\r\n", "mapname",
         "dm^7", std::nullopt},
        {"no fourth quote", "\r\n\"mapname\" is:\"mp_cut", "mapname", "mp_cut", "mp_cut"},
        {"refusal only", "\r\nBad rconpassword.\r\n", "mapname", std::nullopt, std::nullopt},
        {"two quotes", "\r\n\"mapname\"\r\n", "mapname", std::nullopt, std::nullopt},
        {"empty", "", "mapname", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::ParseCvarReply(c.buffer), c.parsed) << c.name;
        EXPECT_EQ(core::CvarValue(c.buffer, c.cvar), c.value) << c.name;
    }
}

}  // namespace
