// PunkBuster's player and bad-name lists as the console holds them: the coloured prefix, rows
// with and without the O/S column, names with blanks and quotes, a console without the header,
// deleted entries, and replies with or without their closing line.
#include "support/qt_printers.h"
#include "support/sim_player.h"

#include <gtest/gtest.h>

#include "admin/model/punkbuster_lists.h"

// Readable failures; found by argument-dependent lookup.
namespace admin {

// Checks how PunkBuster's two lists are read out of console text. Tables of hand-written consoles
// cover the layouts one by one, and the helpers build the rows expected from them. The last test
// runs the same parsers on the answers of a simulated server, so that parser and simulator agree
// on the format. The PrintTo functions serve only the failure messages; the one for players leaves
// out the power, auth rate, screenshot and held-quote fields, so two rows that differ only there
// print alike.
void PrintTo(const PunkBusterPlayer& p, std::ostream* os) {
    *os << '[' << p.slot.toStdString() << '|' << p.guid.toStdString() << '|'
        << p.address.toStdString() << '|' << p.status.toStdString() << '|' << p.name.toStdString()
        << ']';
}

// An entry prints as [2|30|idiot].
void PrintTo(const PunkBusterBadName& b, std::ostream* os) {
    *os << '[' << b.number.toStdString() << '|' << b.seconds.toStdString() << '|'
        << b.name.toStdString() << ']';
}

}  // namespace admin

namespace {

using admin::PunkBusterBadName;
using admin::PunkBusterPlayer;

// What the console shows before the answer: the command between two rules. The parser has to pass
// over it without taking it for a row.
const QString kEcho = QStringLiteral(
    "\r\n----------------------\r\n[12:00:00] pb_sv_plist\r\n----------------------");
// Starts with the same words as a row and names the [O/S] column even where the rows below it lack
// one. The parser must therefore judge the column by the row, not by the header.
const QString kHeader = QStringLiteral(
    "PunkBuster Server: Player List: [Slot #] [GUID] [Address] [Status] [Power] [Auth Rate] "
    "[Recent SS] [O/S] [Name]");

// Builds an expected row. Power 1, auth rate 5.0 and screenshot 0 are fixed, so the console rows
// in the tables have to carry these values. The GUID is given without "(VALID)" and the address
// without its port, as the parser strips both.
PunkBusterPlayer player(const char* slot, const char* guid, const char* address, const char* name,
                        const char* status = "OK") {
    // The values follow the order of the fields in PunkBusterPlayer. The held-quote flag is not
    // listed and keeps its default.
    return {QLatin1String(slot),   QLatin1String(guid), QLatin1String(address),
            QLatin1String(status), QStringLiteral("1"), QStringLiteral("5.0"),
            QStringLiteral("0"),   QLatin1String(name)};
}

// The row of a name that held double quotes of its own, which the list drops.
PunkBusterPlayer heldQuote(PunkBusterPlayer row) {
    // The row is a copy, so the flag can be set on the result of player() directly. It records
    // that the name shown is not the exact one: "Big "Bad" Wolf" is read as Big Bad Wolf.
    row.nameHeldQuote = true;
    return row;
}

TEST(PunkBusterPlayerList, RowsOfEveryLayout) {
    // Counted with the two words of the prefix, a row without the O/S column has ten words when
    // the name is one word, and (W) or (L) makes it eleven. Names with blanks upset that count, so
    // the column has to be recognised by its form. The name is taken from its place in the line: a
    // search for the text "OK" would find the status first, and joining split words again would
    // lose the double blank in "Big  Bad Wolf".
    const struct {
        const char* name;
        QString console;
        QList<PunkBusterPlayer> players;
    } cases[] = {
        {"O/S column, quoted name",
         kEcho + "\r\n" + kHeader +
             "\r\nPunkBuster Server: 1  0123abcd(VALID) 10.0.0.1:28960 OK   1 5.0 0 (W) \"Ann\""
             "\r\nPunkBuster Server: End of Player List (1 Players)",
         {player("1", "0123abcd", "10.0.0.1", "Ann")}},
        {"coloured prefix",
         kEcho + "\r\n^3" + kHeader +
             "\r\n^3PunkBuster Server: 2  0123abcd(VALID) 10.0.0.1:28960 OK   1 5.0 0 (W) "
             "\"Ann\"\r\n^3PunkBuster Server: End of Player List (1 Players)",
         {player("2", "0123abcd", "10.0.0.1", "Ann")}},
        {"no O/S column: ten words",
         kEcho + "\r\n" + kHeader +
             "\r\nPunkBuster Server: 3  0123abcd(VALID) 10.0.0.1:28960 OK 1 5.0 0 \"Ann\"",
         {player("3", "0123abcd", "10.0.0.1", "Ann")}},
        {"no O/S column, name with blanks",
         kHeader + "\r\nPunkBuster Server: 3  0123abcd(VALID) 10.0.0.1:28960 OK 1 5.0 0 \"Big  "
                   "Bad Wolf\"",
         {player("3", "0123abcd", "10.0.0.1", "Big  Bad Wolf")}},
        {"name with blanks and quotes kept whole",
         kHeader + "\r\nPunkBuster Server: 4  0123abcd(VALID) 10.0.0.1:28960 OK 1 5.0 0 (W) "
                   "\"Big \"Bad\" Wolf\"",
         {heldQuote(player("4", "0123abcd", "10.0.0.1", "Big Bad Wolf"))}},
        {"name like an earlier field",
         kHeader + "\r\nPunkBuster Server: 5  0123abcd(VALID) 10.0.0.1:28960 OK 1 5.0 0 (W) OK",
         {player("5", "0123abcd", "10.0.0.1", "OK")}},
        {"unquoted ten words",
         kHeader + "\r\nPunkBuster Server: 5  0123abcd(VALID) 10.0.0.1:28960 OK 1 5.0 0 Ann",
         {player("5", "0123abcd", "10.0.0.1", "Ann")}},
        {"GUID without state, address without port",
         kHeader + "\r\nPunkBuster Server: 6  0123abcd 10.0.0.1 OK 1 5.0 0 (W) \"Ann\"",
         {player("6", "0123abcd", "10.0.0.1", "Ann")}},
        {"no header: the whole console",
         kEcho + "\r\nPunkBuster Server: 7  ab(VALID) 10.0.0.7:1 NOGUID 1 5.0 0 (L) \"Eve\"",
         {player("7", "ab", "10.0.0.7", "Eve", "NOGUID")}},
        {"header only, and its closing line",
         kEcho + "\r\n" + kHeader + "\r\nPunkBuster Server: End of Player List (0 Players)",
         {}},
        {"empty console", QString(), {}},
        {"no closing line, rows in order",
         kHeader + "\r\nPunkBuster Server: 9 b(VALID) 10.0.0.9:1 OK 1 5.0 0 (W) \"Zed\"" +
             "\r\nPunkBuster Server: 8 a(VALID) 10.0.0.8:1 OK 1 5.0 0 (W) \"Zed\"",
         {player("9", "b", "10.0.0.9", "Zed"), player("8", "a", "10.0.0.8", "Zed")}},
        {"a slot that is no number, a cut row, another reply's row",
         kHeader + "\r\nPunkBuster Server: 1;kick a(VALID) 10.0.0.1:1 OK 1 5.0 0 (W) \"X\"" +
             "\r\nPunkBuster Server: 2 a(VALID) 10.0.0.2:1 OK" +
             "\r\n  3    12   48 100000 Big Bad Wolf 0 10.0.0.9:28960 12345 25000",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts as well: slots 9 and 8 must come back as they stand in the console, not
        // sorted.
        EXPECT_EQ(admin::ParsePunkBusterPlayers(c.console), c.players);
    }
}

// Entries keep the numbers the server gave them. Of four entries with 1 and 3 deleted, 2 and 4
// remain and are not numbered anew, since pb_sv_BadNameDel takes that number.
TEST(PunkBusterBadNameList, EntriesOfEveryLayout) {
    const QString header = QStringLiteral("PunkBuster Server: Slot: Grace Filter");
    // The number is expected without the colon that may follow it in the console, and the name
    // without its quotes.
    const auto entry = [](const char* number, const char* seconds, const char* name) {
        return PunkBusterBadName{QLatin1String(number), QLatin1String(seconds),
                                 QLatin1String(name)};
    };
    // The mark of a deleted entry counts only in capitals and without quotes, so a player name
    // "*deleted*" stays an entry. A row cut off after its seconds gives nothing, and neither does
    // "1;quit", because the number must be digits alone.
    const struct {
        const char* name;
        QString console;
        QList<PunkBusterBadName> entries;
    } cases[] = {
        {"deleted entries leave gaps; the closing line is no entry",
         header + "\r\nPunkBuster Server: 1:  0 *DELETED*" +
             "\r\nPunkBuster Server: 2:  30 \"idiot\"" + "\r\nPunkBuster Server: 3:  0 *DELETED*" +
             "\r\nPunkBuster Server: 4:  60 \"bad  word\"" +
             "\r\nPunkBuster Server: End of Bad Name List (4 Entries)",
         {entry("2", "30", "idiot"), entry("4", "60", "bad  word")}},
        {"no closing line: the last entry stays",
         header + "\r\nPunkBuster Server: 2:  30 \"idiot\"",
         {entry("2", "30", "idiot")}},
        {"coloured, number without colon, unquoted name of words",
         "^3" + header + "\r\n^3PunkBuster Server: 5 15 bad word",
         {entry("5", "15", "bad word")}},
        {"no header: the whole console",
         QStringLiteral("\r\n---\r\n[12:00:00] pb_sv_BadNameList\r\n---\r\n") +
             "PunkBuster Server: 6: 10 \"x\"",
         {entry("6", "10", "x")}},
        {"the name *DELETED* only as PunkBuster writes it",
         header + "\r\nPunkBuster Server: 7: 10 \"*deleted*\"",
         {entry("7", "10", "*deleted*")}},
        {"a number that is no number, a cut row",
         header + "\r\nPunkBuster Server: 1;quit: 10 \"x\"" + "\r\nPunkBuster Server: 2: 10",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(admin::ParsePunkBusterBadNames(c.console), c.entries);
    }
}

TEST(PunkBusterLists, ReadTheSimulatedServersOwnAnswers) {
    // The first layout is the simulator's default; the second puts the colour code ^3 before the
    // lines.
    for (const simserver::PunkBusterLayout& layout :
         {simserver::PunkBusterLayout{},
          simserver::PunkBusterLayout{QStringLiteral("^3"), false}}) {
        SCOPED_TRACE(layout.colour.toStdString());
        // A new server for each layout, so that the bad names start empty and are numbered from 1
        // again.
        simserver::SimGameServer server(simserver::Game::CoD4, QStringLiteral("pw"));
        server.setPunkBusterLayout(layout);
        server.setPlayers(
            {SimPlayer(0, QStringLiteral("Big Bad Wolf")), SimPlayer(4, QStringLiteral("Eve"))});
        const QList<PunkBusterPlayer> players =
            admin::ParsePunkBusterPlayers(server.execute(QStringLiteral("pb_sv_plist")));
        ASSERT_EQ(players.size(), 2);
        // PunkBuster counts slots from 1 and the game from 0, so the players put in slots 0 and 4
        // are listed as 1 and 5.
        EXPECT_EQ(players[0].slot, QStringLiteral("1"));
        EXPECT_EQ(players[0].name, QStringLiteral("Big Bad Wolf"));
        EXPECT_EQ(players[0].address, QStringLiteral("10.0.0.9"));
        EXPECT_EQ(players[1].slot, QStringLiteral("5"));

        server.execute(QStringLiteral("pb_sv_BadName 30 bad guy"));
        server.execute(QStringLiteral("pb_sv_BadName 0 x"));
        // Deletes the second of the two names just added. Only entry 1 may be left, whether the
        // server drops the other or lists it as deleted.
        server.execute(QStringLiteral("pb_sv_BadNameDel 2"));
        EXPECT_EQ(
            admin::ParsePunkBusterBadNames(server.execute(QStringLiteral("pb_sv_BadNameList"))),
            (QList<PunkBusterBadName>{
                {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("bad guy")}}));
    }
}

}  // namespace
