// The chat log as the monitor reads it: one record a line, the kinds of line, the name and text
// of each game's chat lines, and what the chat box shows of them.
#include "admin/model/chat/chat_log.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace admin::chat;

// Taken from the header, so the lines built here use the same marker as the code under test. As a
// QString it can be joined to literals with +.
const QString M(kMarker);

// Each line is cut at its first arrow and the part after it is the record. "x->two" gives "two",
// and "->->" gives "->", because the second arrow already belongs to the text. Lines without an
// arrow or with nothing after it add no record.
TEST(ChatLogRecords, TheTextAfterTheFirstArrowOfEachLine) {
    struct Case {
        const char* name;
        QString log;
        QStringList records;
    } cases[] = {
        {"empty log", "", {}},
        {"no arrow", "PunkBuster Server: running\r\n", {}},
        {"text before the arrow is no part",
         "[12:00] ->one\r\nx->two\n->three",
         {"one", "two", "three"}},
        {"an empty record is skipped, not the end", "->\r\n->two\r\n->->\r\n", {"two", "->"}},
        // What a player types after the record's arrow stays in that record.
        {"a second arrow stays in its record",
         "->Evil" + M + "hi ->Victim" + M + "bad\r\n",
         {"Evil" + M + "hi ->Victim" + M + "bad"}},
        {"a lone CR stays in the text", "->a\rb\r\n", {"a\rb"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogRecords(c.log), c.records) << c.name;
}

// The kinds are separate flags and not one choice: a leave line whose text holds the marker is
// both chat and leave. Join is different. The server's own join line is not chat even with the
// marker in the name, and a chat line quoting the join words is not a join.
TEST(ChatLogKinds, ByWhatTheLineHolds) {
    struct Case {
        QString line;
        // The marker alone does not make a line chat: the g_TeamName and "if(level." rows hold it
        // and still expect false.
        bool chat, leave, join;
    } cases[] = {
        {"Player1" + M + "hello", true, false, false},
        {"Player1 hello", false, false, false},
        {M + "g_TeamName" + M + "x", false, false, false},
        {"if(level." + M + "x", false, false, false},
        {"Player1^7 EXE_DISCONNECTED", false, true, false},
        {M + "Player1" + M + " EXE_DISCONNECTED", true, true, false},
        {"PunkBuster Server: New Connection (slot #1) 10.0.0.1:28960 [?] \"Player1\"", false, false,
         true},
        // A player saying the words makes no join.
        {"Evil" + M + "New Connection \"Fake\"", true, false, false},
        // A joining or leaving name may hold the marker, the letter it is.
        {"PunkBuster Server: New Connection (slot #2) 10.0.0.2:28960 [?] \"Ra" + M + "l\"", false,
         false, true},
        {"Ra" + M + "l^7 EXE_DISCONNECTED", true, true, false},
    };
    for (const Case& c : cases) {
        const LineKinds kinds = KindsOf(c.line);
        EXPECT_EQ(kinds.chat, c.chat) << c.line.toStdString();
        EXPECT_EQ(kinds.leave, c.leave) << c.line.toStdString();
        EXPECT_EQ(kinds.join, c.join) << c.line.toStdString();
    }
}

TEST(ChatLogFields, NameAndTextInEachGamesLayout) {
    // The last row is a cod line without the opening marker. It does not fit that layout, so name
    // and text are both empty rather than guessed.
    struct Case {
        const char* game;
        QString line;
        QString name;
        QString text;
    } cases[] = {
        {"cod", M + "Player1: " + M + "hello all", "Player1", "hello all"},
        {"coduo", M + "Player1: " + M + "hello", "Player1", "hello"},
        {"cod", M + "(" + M + "GAME_ALLIES" + M + ")Player1: " + M + "push left", "Player1",
         "push left"},
        {"coduo", M + "(" + M + "GAME_DEAD" + M + ")Player1: " + M + "nice", "Player1", "nice"},
        {"cod2", "Player1" + M + "hello", "Player1", "hello"},
        // The marker may be a letter of the name: the text runs to the line's end, and the
        // speaker is settled against the server's list.
        {"cod4", "Player: 1" + M + "a" + M + "b", "Player: 1", "a" + M + "b"},
        {"cod2", "Ra" + M + "l" + M + "noob", "Ra", "l" + M + "noob"},
        {"cod", M + "Ra" + M + "l: " + M + "noob", "Ra" + M + "l", "noob"},
        // Fields the line lacks are empty.
        {"cod", M + "Player1: ", "Player1", ""},
        {"cod4", "Player1" + M, "Player1", ""},
        {"cod", "Player1" + M, "", ""},
    };
    for (const Case& c : cases) {
        const ChatFields fields = FieldsOf(c.line, QLatin1String(c.game));
        EXPECT_EQ(fields.name, c.name) << c.game << " " << c.line.toStdString();
        EXPECT_EQ(fields.text, c.text) << c.game << " " << c.line.toStdString();
    }
}

TEST(ChatLogShown, TeamsInWordsForTheFirstGamesAndNameColonTextForTheOthers) {
    struct Case {
        const char* game;
        QString line;
        QString shown;
    } cases[] = {
        {"cod", M + "Player1: " + M + "hello", "Player1: hello"},
        {"coduo", M + "(" + M + "GAME_SPECTATOR" + M + ")Player1: " + M + "hi",
         "(SPECTATOR) Player1: hi"},
        {"cod", M + "(" + M + "GAME_DEAD" + M + ")P: " + M + "x", "(DEAD) P: x"},
        {"cod", M + "(" + M + "GAME_ALLIES" + M + ")P: " + M + "x", "(WHISPERS TO ALLIES) P: x"},
        {"cod", M + "(" + M + "GAME_AXIS" + M + ")P: " + M + "x", "(WHISPERS TO AXIS) P: x"},
        {"cod2", "Player1" + M + "hello", "Player1: hello"},
        {"cod4", "Player1" + M + "a" + M + "b", "Player1: a: b"},
        {"cod4", "Player1" + M + " EXE_DISCONNECTED", "Player1:  LEFT THE SERVER!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownChatLine(c.line, QLatin1String(c.game)), c.shown) << c.game;
}

TEST(ChatLogNotes, JoinAndLeave) {
    // Both notes are framed by a line of 20 hyphens above and below, with no line break after the
    // last.
    const QString dashes(20, u'-');
    // The colour codes at both ends of the name are removed, along with the blank before the
    // keyword.
    EXPECT_EQ(LeaveNote("^1Player1^7 EXE_DISCONNECTED"),
              dashes + "\nPlayer1 LEFT THE SERVER!\n" + dashes);
    // The marker inside a leaving name is kept as the letter it is and not turned into ": ".
    EXPECT_EQ(LeaveNote("Ra" + M + "l^7 EXE_DISCONNECTED"),
              dashes + "\nRa" + M + "l LEFT THE SERVER!\n" + dashes);
    EXPECT_TRUE(LeaveForm(QString("Ra" + M + "l EXE_DISCONNECTED")));
    // The keyword must end the line. With more text behind it, the line is not taken for the
    // server's leave message.
    EXPECT_FALSE(LeaveForm(QString("Ra" + M + "l EXE_DISCONNECTED now")));
    EXPECT_EQ(JoinNote("Player1"), dashes + "\nPlayer1 JOINED THE SERVER!\n" + dashes);

    // The name is what stands between the quotes, with its colour code and blank untouched. The
    // address before it and the text after the closing quote are ignored.
    EXPECT_EQ(JoinName(u"New Connection (slot #1) 10.0.0.1:28960 [?] \"^1Pl ayer\" (seq 1)"),
              "^1Pl ayer");
    // If the closing quote is missing, the name runs to the end of the line.
    EXPECT_EQ(JoinName(u"New Connection \"open to the end"), "open to the end");
    EXPECT_EQ(JoinName(u"New Connection \"\""), "");
    // Without a quote there is no name, and the result is empty just as it is for an empty pair of
    // quotes.
    EXPECT_EQ(JoinName(u"New Connection"), "");
}

}  // namespace
