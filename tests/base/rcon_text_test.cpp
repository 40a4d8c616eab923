// The text conventions of the rcon channel, byte for byte.
#include "base/transport/rcon_text.h"
#include "base/transport/reply_masker.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <optional>

namespace {

const QString kHeader = QString(4, QChar(0xFF)) + QStringLiteral("print\n");

TEST(RconRequest, BytesOnTheWire) {
    struct Case {
        const char* name;
        QString password;
        QString command;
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
        EXPECT_EQ(base::RconRequest(c.password, c.command), c.bytes) << c.name;
}

TEST(CommandEcho, DashesTimeAndCommand) {
    const QString dashes = QStringLiteral("----------------------");
    EXPECT_EQ(base::CommandEcho("status", QTime(14, 3, 27)),
              "\r\n" + dashes + "\r\n[14:03:27] status\r\n" + dashes);
    EXPECT_EQ(base::CommandEcho("", QTime(9, 5, 0)),
              "\r\n" + dashes + "\r\n[09:05:00] \r\n" + dashes);
    EXPECT_EQ(base::CommandEcho("set rcon_password secret", QTime(9, 5, 0)),
              "\r\n" + dashes + "\r\n[09:05:00] set rcon_password ********\r\n" + dashes);
}

TEST(MaskPasswordCommand, PasswordValuesHidden) {
    struct Case {
        QString command;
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
        {"  rcon_password  newpass", "  rcon_password ********"},
        // Words as the engine splits them: any character up to the blank separates, a quoted
        // word counts without its quotes, a quote starts a word.
        {"g_password\tV", "g_password ********"},
        {"g_password\x01V", "g_password ********"},
        {"\"g_password\" V", "\"g_password\" ********"},
        {"set \"rcon_password\" V", "set \"rcon_password\" ********"},
        {"\"set\" g_password V", "\"set\" g_password ********"},
        {"g_password\"V\"", "g_password ********"},
        // Each command of the line: split at ";" outside quotes and at line breaks.
        {"status; set g_password V", "status; set g_password ********"},
        {"status;rcon_password x", "status;rcon_password ********"},
        {"g_password a;status", "g_password ********;status"},
        {"g_password a; rcon_password b", "g_password ********; rcon_password ********"},
        {"status\ng_password V", "status\ng_password ********"},
        {"status\rg_password V", "status\rg_password ********"},
        {"g_password \"a;b\"; status", "g_password ********; status"},
        {"say \"x;\" g_password V", "say \"x;\" g_password V"},
        {"say \"x\ng_password V", "say \"x\ng_password ********"},
        // An empty value hides nothing: a public server's password.
        {"g_password \"\"", "g_password \"\""},
        {"set g_password \"\"", "set g_password \"\""},
        {"g_password \"\" \"\"", "g_password \"\" \"\""},
        {"g_password \" \"", "g_password ********"},
        {"status; g_password \"\"", "status; g_password \"\""},
        // The UCON password of PunkBuster's registration: every word after the login.
        {"pb_sv_uconadd 3 203.0.113.7:28970 rezuv1 s3cret",
         "pb_sv_uconadd 3 203.0.113.7:28970 rezuv1 ********"},
        {"PB_SV_UCONADD 3 1.2.3.4:1 login \"two words\" x",
         "PB_SV_UCONADD 3 1.2.3.4:1 login ********"},
        {"pb_sv_uconempty; pb_sv_uconadd 3 a:1 l p; pb_sv_usessionlimit 16",
         "pb_sv_uconempty; pb_sv_uconadd 3 a:1 l ********; pb_sv_usessionlimit 16"},
        {"pb_sv_uconadd 3 1.2.3.4:1 login", "pb_sv_uconadd 3 1.2.3.4:1 login"},
        {"pb_sv_uconadd 3 1.2.3.4:1 login \"\"", "pb_sv_uconadd 3 1.2.3.4:1 login \"\""},
        {"say pb_sv_uconadd 3 a:1 l p", "say pb_sv_uconadd 3 a:1 l p"},
        // Nothing to hide: a query, or another cvar.
        {"rcon_password", "rcon_password"},
        {"rcon_password   ", "rcon_password   "},
        {"set rcon_password", "set rcon_password"},
        {"set sv_hostname rcon_password", "set sv_hostname rcon_password"},
        {"g_passwords 1", "g_passwords 1"},
        {"say rcon_password x", "say rcon_password x"},
        {"set", "set"},
        {"status;", "status;"},
        {"g_password;x", "g_password;x"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::MaskPasswordCommand(c.command), c.shown) << c.command.toStdString();
}

TEST(SetsPasswordToMask, OnlyTheMaskInAPasswordsPlace) {
    struct Case {
        const char* command;
        bool refused;
    } cases[] = {
        {"g_password ********", true},
        {"rcon_password ********", true},
        {"set g_password ********", true},
        {"SETA RconPassword  ********  ", true},
        {"g_password \"********\"", true},
        {"sv_privatePassword ********", true},
        {"status;g_password ********", true},
        {"g_password\t********", true},
        {"pb_sv_uconadd 3 1.2.3.4:1 login ********", true},
        // Another value, or the mask where no password goes.
        {"g_password secret", false},
        {"g_password *********", false},
        {"g_password x********", false},
        {"g_password", false},
        {"say ********", false},
        {"sv_hostname ********", false},
        {"set sv_hostname ********", false},
        {"say ********;status", false},
        {"pb_sv_uconadd 3 1.2.3.4:1 ********", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::SetsPasswordToMask(QString::fromLatin1(c.command)), c.refused) << c.command;
}

TEST(MaskPasswordReplies, ValueOfAPasswordCvarHidden) {
    struct Case {
        const char* name;
        QString reply;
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
        // A public server's password is empty: nothing to hide.
        {"empty value with its colour reset", "\"g_password\" is:\"^7\" default:\"^7\"\r\n",
         "\"g_password\" is:\"^7\" default:\"^7\"\r\n"},
        {"empty value", "\"g_password\" is: \"\" default: \"\"\r\n",
         "\"g_password\" is: \"\" default: \"\"\r\n"},
        {"empty value in a cvar list row", "S     A  g_password \"\"\r\n",
         "S     A  g_password \"\"\r\n"},
        {"two colour resets are a value", "\"g_password\" is:\"^7^7\"\r\n",
         "\"g_password\" is:\"********\"\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::MaskPasswordReplies(c.reply), c.shown) << c.name;
}

TEST(ReplyMasker, RowsMaskedWholeWhereverTheyAreCut) {
    const QString head = QStringLiteral("\"rcon_password\" is: \"");
    const QString longValue(3000, u'x');
    const QString longRow(5000, u'a');
    struct Case {
        const char* name;
        QStringList datagrams;
        QString shown;  // all datagrams' masked texts together
    } cases[] = {
        {"cut inside the name",
         {"\"rcon_pa", "ssword\" is: \"Secret^7\" default: \"^7\"\r\n"},
         "\"rcon_password\" is: \"********\" default: \"^7\"\r\n"},
        {"cut inside the value",
         {head + "Sec", "ret^7\" default: \"^7\"\r\n"},
         head + "********\" default: \"^7\"\r\n"},
        {"cut after the colour code's caret",
         {head + "^", "7\" default: \"^7\"\r\n"},
         head + "^7\" default: \"^7\"\r\n"},
        {"a value that starts like a colour reset",
         {head + "^7", "x\" default: \"\"\r\n"},
         head + "********\" default: \"\"\r\n"},
        {"a row ended inside its value",
         {head + "Sec", "ret\r\nnext\r\n"},
         head + "********\r\nnext\r\n"},
        {"rows end only at a line feed", {"one\r\ntw", "o\r\n"}, "one\r\ntwo\r\n"},
        // Past the row's head the value stays hidden up to its closing quote.
        {"a value longer than the head",
         {head + longValue.left(1000), longValue.mid(1000), "\" default: \"^7\"\r\n"},
         head + "********\" default: \"^7\"\r\n"},
        {"a value that ends past the head",
         {head + longValue + "\" default: \"^7\"\r\nnext\r\n"},
         head + "********\" default: \"^7\"\r\nnext\r\n"},
        // Another reply's datagram between the halves of a cut value: the rest still hidden.
        {"a reply without quotes between",
         {head + "Sec", "map: mp_crash\r\nnum\r\n", "ret^7\" default: \"^7\"\r\n"},
         head + "********\r\nnum\r\n\" default: \"^7\"\r\n"},
        {"a cvar reply between",
         {head + "Sec", "\"sv_hostname\" is: \"x\"\r\n", "ret^7\" default: \"^7\"\r\n"},
         head + "********\"sv_hostname\" is: \"x\"\r\n\" default: \"^7\"\r\n"},
        // A datagram of a lone quote could close the value or be another reply's: the rest that
        // may follow stays hidden up to its own quote.
        {"a lone quote between",
         {head + "Sec", "\"", "ret^7\" default: \"^7\"\r\n"},
         head + "********\"\" default: \"^7\"\r\n"},
        {"a lone quote that closed the value",
         {head + "Sec", "ret^7\"", " default: \"^7\"\r\n"},
         head + "********\" default: \"^7\"\r\n"},
        // The same where the row is cut inside the password cvar's name.
        {"a cvar reply between the halves of the name",
         {"\"rcon_pa", "\"sv_hostname\" is: \"x\"\r\n",
          "ssword\" is: \"Secret^7\" default: \"^7\"\r\n"},
         "\"rcon_pa\"sv_hostname\" is: \"x\"\r\nssword\" is: \"********\" default: \"^7\"\r\n"},
        {"a reply without quotes between the halves of the name",
         {"\"g_pass", "map: mp_crash\r\n", "word\" is:\"Secret^7\" default:\"\"\r\n"},
         "\"g_passmap: mp_crash\r\nword\" is:\"********\" default:\"\"\r\n"},
        {"a cvar list row cut in its name, a reply between",
         {"S     rcon_pa", "num score\r\n", "ssword \"Secret\"\r\n"},
         "S     rcon_panum score\r\nssword \"********\"\r\n"},
        {"a row cut between name and value, a reply between",
         {"\"sv_privatePassword\" is: ", "\"g_gametype\" is: \"dm\"\r\n",
          "\"Secret^7\" default: \"\"\r\n"},
         "\"sv_privatePassword\" is: \"********\" is: \"dm\"\r\n\"********\" default: \"\"\r\n"},
        // A whole password row after such a cut one reads as its rest too: hidden either way.
        {"a password row after a row cut before its value",
         {"\"g_password\" is: ", "\"sv_hostname\" is: \"x\"\r\n",
          "\"rcon_password\" is: \"Secret\"\r\n"},
         "\"g_password\" is: \"********\" is: \"x\"\r\n\"********\" is: \"********\"\r\n"},
        {"a password reply where an open row goes on",
         {"\"sv_hostname\" is: \"Home\"", "\"rcon_password\" is: \"Secret\"\r\n"},
         "\"sv_hostname\" is: \"Home\"\"rcon_password\" is: \"********\"\r\n"},
        // A cut row that can be no password's waits for nothing.
        {"a cut row of another cvar",
         {"\"sv_host", "\"g_gametype\" is: \"dm\"\r\n", "name\" is: \"Home\"\r\n"},
         "\"sv_host\"g_gametype\" is: \"dm\"\r\nname\" is: \"Home\"\r\n"},
        {"an endless plain row passes whole",
         {longRow.left(700), longRow.mid(700, 2000), longRow.mid(2700), "\r\n"},
         longRow + "\r\n"},
    };
    for (const Case& c : cases) {
        base::ReplyMasker masker;
        QString shown;
        for (const QString& datagram : c.datagrams)
            shown += masker.mask(datagram);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST(CleanReply, CodesHeadersAndLineEnds) {
    struct Case {
        const char* name;
        QString datagram;
        bool strip;
        QString cleaned;
    } cases[] = {
        {"strip on", kHeader + "^1Red^7 text^9\n", true, "Red text^9\r\n"},
        {"strip off", kHeader + "^1Red^7 text^9\n", false, "^1Red^7 text^9\r\n"},
        {"every code up to 7", "^0a^1b^2c^3d^4e^5f^6g^7h^8i", true, "abcdefgh^8i"},
        {"header mid-text", "one\n" + kHeader + "two\n", false, "one\r\ntwo\r\n"},
        {"no header", "plain\n", false, "plain\r\n"},
        {"CR LF gets another CR", kHeader + "a\r\nb", false, "a\r\r\nb"},
        {"header only", kHeader, false, ""},
        {"headers back to back", kHeader + kHeader + "a\n", false, "a\r\n"},
        {"a header after a byte 0xFF", QString(QChar(0xFF)) + kHeader + "a", false,
         QString(QChar(0xFF)) + "a"},
        {"bytes 0xFF that are no header",
         QString(3, QChar(0xFF)) + "print\n" + QString(4, QChar(0xFF)) + "prin", false,
         QString(3, QChar(0xFF)) + "print\r\n" + QString(4, QChar(0xFF)) + "prin"},
        // The header without its line end, or with blanks before it, is a header too: it goes
        // with its line end, and what follows the blanks on its line stays.
        {"header without its line end", QString(4, QChar(0xFF)) + "print", false, ""},
        {"header and a CR LF", QString(4, QChar(0xFF)) + "print\r\nBad rconpassword.\n", false,
         "Bad rconpassword.\r\n"},
        {"header and text on its line", QString(4, QChar(0xFF)) + "print Bad rcon", false,
         "Bad rcon"},
        {"the four bytes 0xFF alone", QString(4, QChar(0xFF)), false, ""},
        {"another word of four bytes 0xFF", QString(4, QChar(0xFF)) + "printer\n", false,
         QString(4, QChar(0xFF)) + "printer\r\n"},
        {"the word later in the text", "a" + QString(4, QChar(0xFF)) + "print", false,
         "a" + QString(4, QChar(0xFF)) + "print"},
        // One pass a code: removing one may leave another behind.
        {"single pass per code", "^^11", true, "^1"},
        // The codes go in order: one that a removal forms goes too when it comes later.
        {"a later code formed goes", "^^12", true, ""},
        {"an earlier code formed stays", "^^21", true, "^1"},
        {"a code formed of two removals", "^^1^12", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::CleanReply(c.datagram, c.strip), c.cleaned) << c.name;
}

// The cleaning as its rules read, one step over the whole text after the other: the header that
// starts the datagram however its line ends (the blanks after it too, and its line end), or its
// four bytes 0xFF that are the whole datagram, each code removed in turn from what the codes
// before it left, then each header, then every LF made CR LF.
QByteArray cleanedAsTheRulesRead(QByteArray text, bool strip) {
    static const QRegularExpression leading(
        QStringLiteral("^\xFF{4}(?:print(?:[ \t\r]*\n|[ \t\r]+|\\z)|\\z)"));
    const QString asText = QString::fromLatin1(text);
    const QRegularExpressionMatch header = leading.match(asText);
    if (header.hasMatch())
        text.remove(0, header.capturedLength());
    if (strip) {
        for (char digit = '0'; digit <= '7'; ++digit)
            text.replace(QByteArray("^") + digit, QByteArrayView());
    }
    text.replace(QByteArrayView("\xFF\xFF\xFF\xFFprint\n"), QByteArrayView());
    text.replace(QByteArrayView("\n"), QByteArrayView("\r\n"));
    return text;
}

// Most datagrams are cleaned in one pass, the rest step by step: every short mix of the pieces
// whose meeting makes or breaks a code or a header (a header's bytes 0xFF apart from its word, a
// caret apart from its digit) reads as the rules do, and cleaned into memory used before, as the
// reply handler cleans, too.
TEST(CleanReply, EveryShortMixOfCodesHeadersAndLineEndsAsTheRulesRead) {
    const QByteArray pieces[] = {"^",
                                 "^1",
                                 "2",
                                 "7",
                                 "8",
                                 "\n",
                                 "\r",
                                 "\xFF",
                                 "\xFF\xFF\xFF",
                                 "print\n",
                                 "\xFF\xFF\xFF\xFFprint\n",
                                 "\xFF\xFF\xFF\xFFprint",
                                 "a"};
    constexpr int kPieces = int(std::size(pieces));
    QByteArray reused;
    for (int length = 0; length <= 4; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= kPieces;
        for (int n = 0; n < count; ++n) {
            QByteArray datagram;
            for (int i = 0, rest = n; i < length; ++i, rest /= kPieces)
                datagram += pieces[rest % kPieces];
            for (const bool strip : {false, true}) {
                const QByteArray expected = cleanedAsTheRulesRead(datagram, strip);
                ASSERT_EQ(base::CleanReplyAnsi(datagram, strip), expected)
                    << datagram.toHex(' ').constData() << (strip ? " stripped" : "");
                base::CleanReplyAnsi(datagram, strip, reused);
                ASSERT_EQ(reused, expected) << datagram.toHex(' ').constData()
                                            << (strip ? " stripped, reused" : ", reused");
            }
        }
    }
}

TEST(StripColorCodes, AllTenCodes) {
    EXPECT_EQ(base::StripColorCodes("^0a^1b^2c^3d^4e^5f^6g^7h^8i^9j^x"), "abcdefghij^x");
}

TEST(CvarReply, ParseAndValue) {
    struct Case {
        const char* name;
        QString buffer;
        QString cvar;
        std::optional<QString> parsed;  // ParseCvarReply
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
        EXPECT_EQ(base::ParseCvarReply(c.buffer), c.parsed) << c.name;
        EXPECT_EQ(base::CvarValue(c.buffer, c.cvar), c.value) << c.name;
    }
}

}  // namespace
