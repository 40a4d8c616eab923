// The Config Executer's reading of a listing without its window: the stock names left out, the
// lines of the listing itself and no other reply's, and the exec command of a name.
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include "admin/model/config_names.h"
#include "base/transport/console_buffer.h"

namespace {

// ReplyBuffer's text after one datagram per piece, as the reply handler appends them.
QString buffer(const QStringList& datagrams) {
    // One buffer takes all the pieces in turn, so a row cut between two datagrams can join up
    // again: "sec" and "ond.cfg" become "second.cfg".
    base::ConsoleBuffer replies;
    for (const QString& datagram : datagrams) {
        QString piece = datagram;
        // The cases are written with a bare LF to stay readable. It is turned into CR LF here,
        // before the piece is appended.
        piece.replace(u'\n', QLatin1String("\r\n"));
        replies.appendReply(piece);
    }
    return replies.text();
}

TEST(ConfigNames, ExcludedAreTheStockNamesExactly) {
    // 85 stock and development names and the empty text.
    EXPECT_EQ(admin::ExcludedConfigNameCount(), 86);
    // Names are compared whole and with letter case. "default.cfg" is left out, but "Default.cfg"
    // and the one with a leading blank are not. An ending is not added or removed either: "dev" is
    // excluded and "dev.cfg" is listed, so an admin's own file with a similar name stays visible.
    const struct {
        const char* name;
        bool excluded;
    } rows[] = {
        {"", true},
        {"default.cfg", true},
        {"Default.cfg", false},
        {"default.CFG", false},
        {"_sp.cfg", true},
        {"dev", true},
        {"devgui_map", true},
        {"dev.cfg", false},
        {"devgui_map.cfg", true},
        {"server_sd.cfg", true},
        {"server.cfg", false},
        {"uoconfig_mp.cfg", true},
        {"viewsensitivity_ultra.cfg", true},
        {" default.cfg", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(admin::IsExcludedConfigName(QString::fromLatin1(row.name)), row.excluded)
            << row.name;
}

// Reading starts at the last "Directory of" header in the buffer and ends where that reply ends.
// Other replies before or after it must not turn into file names, even if they mention one, as
// "couldn't exec nothere.cfg" does.
TEST(ConfigNames, ListingTakesTheReplysOwnLines) {
    // Each string in datagrams is one packet. Where the strings are split matters: a listing may
    // go on in the next packet, either in the middle of a row or right after a complete one.
    const struct {
        const char* name;
        QStringList datagrams;
        QStringList listed;
    } rows[] = {
        {"header, rule, stock, own file and an empty line",
         {"Directory of / cfg\n---------------\ndefault.cfg\nmyserver.cfg\n\n"},
         {"myserver.cfg"}},
        {"letter case and the names without an ending",
         {"Directory of / cfg\n---------------\nDefault.cfg\ndefault.cfg\ndev\ndevgui_map\n"
          "dev.cfg\n"},
         {"Default.cfg", "dev.cfg"}},
        {"a name twice is listed twice, in the reply's order",
         {"Directory of / cfg\n---------------\nwar.cfg\nclan.cfg\nwar.cfg\n"},
         {"war.cfg", "clan.cfg", "war.cfg"}},
        {"the rule anywhere is skipped",
         {"Directory of / cfg\n---------------\na.cfg\n---------------\nb.cfg\n"},
         {"a.cfg", "b.cfg"}},
        {"a row cut between two datagrams is one name",
         {"Directory of / cfg\n---------------\nfirst.cfg\nsec", "ond.cfg\nthird.cfg\n"},
         {"first.cfg", "second.cfg", "third.cfg"}},
        {"a datagram that ends with its last row",
         {"Directory of / cfg\n---------------\nfirst.cfg\n", "second.cfg\ndev\n", "third.cfg\n"},
         {"first.cfg", "second.cfg", "third.cfg"}},
        {"replies that came before and after are not read",
         {"\"sv_hostname\" is: \"Host^7\" default: \"CoD4Host^7\"\n",
          "Directory of / cfg\n---------------\nown.cfg\n",
          "map: mp_crash\nnum score ping guid   name            lastmsg address qport rate\n", "",
          "couldn't exec nothere.cfg\n"},
         {"own.cfg"}},
        {"an empty listing", {"Directory of / cfg\n---------------\n"}, {}},
        {"no listing at all", {"\"g_gametype\" is:\"sd^7\" default:\"dm^7\"\n", ""}, {}},
        {"of two listings the last",
         {"Directory of / cfg\n---------------\nold.cfg\n",
          "Directory of / cfg\n---------------\nnew.cfg\n"},
         {"new.cfg"}},
    };
    // The order and any duplicates are part of the comparison, since the listing is neither sorted
    // nor reduced to distinct names.
    for (const auto& row : rows)
        EXPECT_EQ(admin::ListedConfigNames(buffer(row.datagrams)), row.listed) << row.name;
    // A buffer that never received anything gives an empty list, just like one without a listing.
    EXPECT_TRUE(admin::ListedConfigNames(u"").isEmpty());
}

TEST(ConfigNames, ExecTakesANameThatCannotAddACommand) {
    // A name without blanks is sent bare; quotes are added only where a blank would otherwise
    // split it into two arguments, as in the "clan war.cfg" case.
    EXPECT_EQ(admin::ExecConfigCommand(QStringLiteral("server.cfg")),
              QStringLiteral("exec server.cfg"));
    EXPECT_EQ(admin::ExecConfigCommand(QStringLiteral("^1red.cfg")),
              QStringLiteral("exec ^1red.cfg"));
    EXPECT_EQ(admin::ExecConfigCommand(QStringLiteral("clan war.cfg")),
              QStringLiteral("exec \"clan war.cfg\""));
    // Quoting would not be enough for these: a quote ends the quoted part and a line break ends
    // the command. The whole name is refused instead of being cleaned, because a changed name
    // would mean a different file.
    for (const char* bad : {"a;quit.cfg", "a\".cfg", "tab\t.cfg", "line\rbreak.cfg"})
        EXPECT_EQ(admin::ExecConfigCommand(QLatin1String(bad)), std::nullopt) << bad;
}

}  // namespace
