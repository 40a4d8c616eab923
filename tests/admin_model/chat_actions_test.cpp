// What the chat monitor sends about a listed word and what it notes: the matching entries, the
// say lines, the player a line is settled on, and the kick and ban of that player by number.
#include "admin/model/chat/chat_actions.h"
#include "admin/model/chat/action_budget.h"
#include "admin/model/chat/chat_speaker.h"
#include "admin/model/chat/ucon_setup.h"
#include "admin/model/chat/word_list_file.h"
#include "base/helpers/list_file.h"

#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace admin::chat;

// Rows built here carry client number 3 and the given name, and the other fields keep their
// defaults. The two-argument overload further down starts from this one and replaces the number.
admin::StatusPlayer player(const QString& name) {
    admin::StatusPlayer row;
    row.num = QStringLiteral("3");
    row.name = name;
    return row;
}

// An entry matches when it occurs anywhere in the text, without regard to letter case. The result
// holds the entries as the list spells them and in list order, not the words as the player typed
// them.
TEST(ChatMatching, EntriesInTheTextLetterCaseAside) {
    // "Noob" and "noob" differ only in case and both stay in the list. The empty entry is there
    // because an empty string is contained in every text: matched plainly, it would flag whatever
    // is said.
    const QStringList entries = {"Noob", "", "www.", "noob", QString::fromUtf8("\u00e9t\u00e9")};
    // The word stands twice in the text and twice in the list. The answer has one item per
    // matching entry, so two, and not one per occurrence.
    EXPECT_EQ(MatchingEntries(entries, "you NOOB noob"), (QStringList{"Noob", "noob"}));
    EXPECT_EQ(MatchingEntries(entries, "visit WWW.example.org"), QStringList{"www."});
    // Letters from 0x80 up match as themselves (the log is read as Windows-1252).
    EXPECT_EQ(MatchingEntries(entries, QString::fromUtf8("l'\u00c9T\u00c9")),
              QStringList{QString::fromUtf8("\u00e9t\u00e9")});
    // Even an empty text does not match the empty entry, so nothing is reported for a player who
    // said nothing.
    EXPECT_EQ(MatchingEntries(entries, ""), QStringList{});
}

// The calls build on each other: each refresh compares the file with what the previous refresh
// saw, and reads() counts how often the content was loaded. Reordering the steps changes the
// expected counts.
TEST(ChatWordLists, ReadAgainOnlyWhenTheFileChanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Badwords.lst"));
    WordListFile list(path);
    // The file does not exist yet. That gives an empty list and is not counted as a read.
    list.refresh();
    EXPECT_TRUE(list.entries().entries.isEmpty());
    EXPECT_EQ(list.reads(), 0);

    base::SaveListToFile(path, {"noob", "Camper"});
    list.refresh();
    // The second refresh finds the file unchanged, which is why the count below is 1 and not 2.
    list.refresh();
    EXPECT_EQ(list.entries().entries, (QStringList{"noob", "Camper"}));
    // The lowered list runs parallel to the entries, same order and same length, so an index found
    // in one names the same word in the other.
    EXPECT_EQ(list.entries().lowered, (QStringList{"noob", "camper"}));
    EXPECT_EQ(list.reads(), 1);
    // Replaced by a file of the same size within the same moment: another inode.
    base::SaveListToFile(path, {"n00b", "Camper"});
    list.refresh();
    EXPECT_EQ(list.entries().entries, (QStringList{"n00b", "Camper"}));
    EXPECT_EQ(list.reads(), 2);
    // Written in place, it is another size.
    {
        // The inner block matters: the QFile destructor closes the file and flushes its buffer, so
        // the six appended bytes are on disk before the next refresh looks at the size.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("spam\r\n");
    }
    list.refresh();
    EXPECT_EQ(list.entries().entries, (QStringList{"n00b", "Camper", "spam"}));
    // A removed file empties the list rather than leaving the last known words in force. There is
    // nothing to load, so the count stays at the three reads made so far: first file, replacement,
    // append.
    QFile::remove(path);
    list.refresh();
    EXPECT_TRUE(list.entries().entries.isEmpty());
    EXPECT_EQ(list.reads(), 3);
}

// The lines go to the server console, where a semicolon or a line break ends a command and a quote
// changes how the rest is split. These characters are taken out of the word and the name, and the
// remaining text is kept.
TEST(ChatSayLines, SignedAndWithNothingThatEndsTheLine) {
    // The two parts are the name and the version, and the lines show them joined by one blank.
    const Signature sig{"ReZ UV", "9.1"};
    EXPECT_EQ(WarningLine(sig, WordList::BadWords, "noob", "^1Bob"),
              "say ^7ReZ UV 9.1 ^4|| ^7Watch your language (using: noob) ^1Bob!");
    EXPECT_EQ(WarningLine(sig, WordList::Advertising, "www.", "Bob"),
              "say ^7ReZ UV 9.1 ^4|| ^7Do not advertise Bob!");
    // Both inserted values are cleaned: "a;b" becomes "ab", and the name loses its quote,
    // semicolon, CR and LF and becomes "Bob".
    EXPECT_EQ(WarningLine(sig, WordList::BadWords, "a;b", "B\"o;b\r\n"),
              "say ^7ReZ UV 9.1 ^4|| ^7Watch your language (using: ab) Bob!");
    // "quit" survives as plain text. Without the semicolon before it, it is part of the greeting
    // and not a second command.
    EXPECT_EQ(WelcomeLine(sig, "Bo\"b;quit"), "say ^7ReZ UV 9.1 ^4|| ^7Welcome Bobquit!");
}

// The number comes first here. With one argument the call goes to the overload above and the row
// keeps number 3.
admin::StatusPlayer player(const QString& num, const QString& name) {
    admin::StatusPlayer row = player(name);
    row.num = num;
    return row;
}

// The separator between name and text is U+00FA, an ordinary letter that a player name may contain
// too. That ambiguity is the reason a line has to be settled against the player list.
const QString M(QChar(0x00FA));

TEST(ChatSpeaker, TheLongestListedNameBeforeTheGamesSeparatorAndOnlyOneRowOfIt) {
    // The rows are chosen to collide. Row 1 is the beginning of row 2, rows 4 and 6 are equal once
    // colour codes are removed, row 5 differs from row 6 in letter case, and rows 8 and 9 are
    // equal once the closing "^7" is removed. Changing a name here can change which case a line
    // below tests.
    const QList<admin::StatusPlayer> players = {
        player("1", "Player1"),
        player("2", "Player1" + M + "darnit"),
        player("3", "Ra" + M + "l^7"),
        player("4", "^1Twin"),
        player("5", "tWIN"),
        player("6", "Twin"),
        player("7", "Bob: " + M + "x"),
        player("8", "Same"),
        player("9", "Same^7"),
    };
    struct Case {
        const char* name;
        const char* game;
        QString line;
        const char* num;  // null: nobody
        // Compared only when a speaker is expected; the rows for nobody leave it empty.
        QString text;
    } cases[] = {
        // The marker is the letter: the longer name holds the shorter one and its marker.
        {"a name holding the marker", "cod4", "Player1" + M + "darnit" + M + "hello", "2", "hello"},
        {"the shorter name", "cod4", "Player1" + M + "hello", "1", "hello"},
        {"a marker inside the name", "cod2", "Ra" + M + "l" + M + "noob", "3", "noob"},
        {"what the player said may hold the marker", "cod4", "Player1" + M + "a" + M + "b", "1",
         "a" + M + "b"},
        // The stream carries the name as the server keeps it: colour variants are other players.
        {"the plain name beside its colour variant", "cod4", "Twin" + M + "hi", "6", "hi"},
        {"the colour variant", "cod4", "^1Twin" + M + "^3hi", "4", "hi"},
        // A name as no row has it raw is settled without the colour codes.
        {"colour codes no row has", "cod4", "^2Player1" + M + "hi", "1", "hi"},
        {"colour codes that leave two rows", "cod4", "^2Twin" + M + "hi", nullptr, ""},
        // The colour reset after a status name is the server's, not the player's.
        {"two rows of the raw name", "cod4", "Same" + M + "hi", nullptr, ""},
        {"nobody of the name", "cod4", "Player9" + M + "hi", nullptr, ""},
        {"a name begins the line but no marker follows", "cod4", "Player1 x" + M + "hi", nullptr,
         ""},
        {"cod", "cod", M + "Player1: " + M + "hello", "1", "hello"},
        {"coduo with a team prefix", "coduo",
         M + "(" + M + "GAME_AXIS" + M + ")Ra" + M + "l: " + M + "gg noob", "3", "gg noob"},
        {"cod: the name holds its separator", "cod", M + "Bob: " + M + "x: " + M + "hey", "7",
         "hey"},
        {"cod: the marker alone does not end the name", "cod", M + "Player1" + M + "hello", nullptr,
         ""},
    };
    for (const Case& c : cases) {
        const std::optional<Speaker> speaker = SpeakerOf(c.line, QLatin1String(c.game), players);
        // This has to be an assertion that stops the test: the lines below dereference the speaker
        // and build a string from num, and both need the two to agree.
        ASSERT_EQ(speaker.has_value(), c.num != nullptr) << c.name;
        if (!speaker)
            continue;
        EXPECT_EQ(speaker->player.num, QLatin1String(c.num)) << c.name;
        EXPECT_EQ(speaker->text, c.text) << c.name;
    }
    // With no player rows nobody can be settled, however well formed the line is.
    EXPECT_FALSE(SpeakerOf(QString("Player1" + M + "hi"), "cod4", {}));
}

// The chat box shows the player's own words: the name the status settled, ": " and the rest of
// the line whole, a marker in either the letter it is.
TEST(ChatBoxText, TheSettledNameAndTheRestWhole) {
    const QString u = M;  // the letter the marker is
    // Carl and the longer name that begins with Carl and the marker are both listed, so the cases
    // show that the longer one is taken. The coloured and the plain Twin show that the name is
    // matched first as it came.
    const QList<admin::StatusPlayer> players = {
        player("1", "Carl"),         player("2", "Carl" + M + "darnit"),
        player("3", "Ra" + M + "l"), player("4", "Bob"),
        player("5", "^2Twin"),       player("6", "Twin"),
    };
    // Three outcomes are covered. A settled name is shown as listed and the rest is left whole. An
    // unlisted name is still shown plainly if the line has one possible end for it, as with
    // Player9. With several possible ends and no listed name, the line is split at each marker and
    // prefixed with "(name unsure)".
    struct Case {
        const char* game;
        QString line;
        QString shown;
    } cases[] = {
        {"cod4", "Carl" + M + "darnit" + M + "hello there", "Carl" + u + "darnit: hello there"},
        {"cod4", "Carl" + M + "darnit" + M + "hello", "Carl" + u + "darnit: hello"},
        {"cod2", "Bob" + M + "un caf\u00e9, men" + M, "Bob: un caf\u00e9, men" + u},
        {"cod2", "Ra" + M + "l" + M + "hola", "Ra" + u + "l: hola"},
        {"cod", M + "Ra" + M + "l: " + M + "men" + M, "Ra" + u + "l: men" + u},
        {"coduo", M + "(" + M + "GAME_ALLIES" + M + ")Ra" + M + "l: " + M + "push",
         "(WHISPERS TO ALLIES) Ra" + u + "l: push"},
        // One place for the name's end: the line tells, listed or not.
        {"cod4", "Player9" + M + "hi", "Player9: hi"},
        {"cod4", "Twin" + M + "hi", "Twin: hi"},
        // Settled on the name as it came, beside its colour variant.
        {"cod4", "Twin" + M + "a" + M + "b", "Twin: a" + u + "b"},
        // No listed name settles it: the plain split, marked.
        {"cod4", "Carol" + M + "darnit" + M + "hello there",
         "(name unsure) Carol: darnit: hello there"},
        {"cod", M + "Player1" + M + "hello", "Player1hello"},
    };
    for (const Case& c : cases) {
        const QString game = QLatin1String(c.game);
        // The result of SpeakerOf goes straight into ChatBoxText, empty or not, so this checks the
        // two working together.
        EXPECT_EQ(ChatBoxText(c.line, game, SpeakerOf(c.line, game, players)), c.shown)
            << c.line.toStdString();
    }
}

// The command holds the client number and no part of the name. A player called "all" or one whose
// name contains a quote and a command is therefore dropped like anyone else.
TEST(ChatDrop, ThePlayerByClientNumber) {
    EXPECT_EQ(DropCommand(Action::Kick, player("3", "all")), "clientkick \"3\"");
    // The automatic ban is the temporary one, tempBanClient.
    EXPECT_EQ(DropCommand(Action::Ban, player("12", "x\";quit")), "tempBanClient \"12\"");
    // A warning is a say line and drops nobody, so there is no command to return.
    EXPECT_EQ(DropCommand(Action::Warn, player("3", "Bob")), std::nullopt);
    // Without a client number there is no target, and no command is built with empty quotes.
    EXPECT_EQ(DropCommand(Action::Kick, player("", "Bob")), std::nullopt);
}

// The note opens with a blank and names the action even when it did not happen; the outcome then
// adds the reason in brackets. Advertising warnings have a colon before the word, while
// advertising kicks and bans do not.
TEST(ChatNotes, EachActionAndWhetherItWent) {
    struct Case {
        Action action;
        WordList list;
        Outcome outcome;
        const char* note;
    } cases[] = {
        {Action::Warn, WordList::BadWords, Outcome::Sent, " WARNED: Bob for using noob"},
        {Action::Kick, WordList::BadWords, Outcome::Sent, " KICKED: Bob for using noob"},
        {Action::Ban, WordList::BadWords, Outcome::NotConnected,
         " BANNED: Bob for using noob (not sent)"},
        {Action::Warn, WordList::Advertising, Outcome::Sent, " WARNED: Bob for advertising: noob"},
        {Action::Kick, WordList::Advertising, Outcome::NotConnected,
         " KICKED: Bob for advertising noob (not sent)"},
        {Action::Ban, WordList::Advertising, Outcome::Sent, " BANNED: Bob for advertising noob"},
        {Action::Warn, WordList::BadWords, Outcome::NoSinglePlayer,
         " WARNED: Bob for using noob (not sent: no single player of that name)"},
        {Action::Kick, WordList::BadWords, Outcome::HeldBack,
         " KICKED: Bob for using noob (not sent: held back)"},
        {Action::Ban, WordList::BadWords, Outcome::ListRefused,
         " BANNED: Bob for using noob (not sent: the server refused its player list: unknown "
         "command: status)"},
        {Action::Warn, WordList::Advertising, Outcome::ListUnanswered,
         " WARNED: Bob for advertising: noob (not sent: the server did not answer status)"},
    };
    // The server's reply is passed for each row, but it appears in the note for ListRefused alone.
    // The other outcomes must ignore it.
    for (const Case& c : cases)
        EXPECT_EQ(ActionNote(c.action, c.list, "Bob", "noob", c.outcome, "unknown command: status"),
                  c.note);
}

// A forged line draws at most one kick or ban of a player in ten minutes, and a stream of them a
// few a minute.
TEST(ChatActionBudget, KicksAndBansPerPlayerAndOverallWarningsPerMinute) {
    using Verdict = ActionBudget::Verdict;
    // Times are in milliseconds and 64 bits wide, so ten minutes is 600000.
    constexpr std::int64_t kMinute = 60 * 1000;
    // One request to the budget with the answer expected for it. The takes of a case run in order,
    // and earlier ones decide the later verdicts.
    struct Take {
        Action action;
        const char* player;
        std::int64_t atMs;
        Verdict verdict;
    };
    // A bound ends exactly when its period is over: Bob, kicked at 0, is refused at 5 minutes and
    // allowed at 10. Overall, three drops fit in a minute and the fourth is refused. Refused takes
    // use up nothing: D is refused at 3000 and still passes at 60000. For warnings the bounds are
    // three per player and ten overall: A 3, B 1, C 2, D 2 and E 2 make ten, so F is refused. A's
    // kick in between passes because drops are counted apart from warnings.
    struct Case {
        const char* name;
        std::vector<Take> takes;
    } cases[] = {
        {"one drop of a player in ten minutes",
         {{Action::Kick, "Bob", 0, Verdict::Go},
          {Action::Ban, "Bob", 5 * kMinute, Verdict::PlayerBound},
          {Action::Kick, "bob", 5 * kMinute, Verdict::Go},
          {Action::Kick, "Bob", 10 * kMinute, Verdict::Go}}},
        {"a few drops a minute overall",
         {{Action::Kick, "A", 0, Verdict::Go},
          {Action::Kick, "B", 1000, Verdict::Go},
          {Action::Ban, "C", 2000, Verdict::Go},
          {Action::Kick, "D", 3000, Verdict::OverallBound},
          {Action::Kick, "D", kMinute, Verdict::Go}}},
        {"warnings of a player, and overall",
         {{Action::Warn, "A", 0, Verdict::Go},
          {Action::Warn, "A", 1, Verdict::Go},
          {Action::Warn, "A", 2, Verdict::Go},
          {Action::Warn, "A", 3, Verdict::PlayerBound},
          {Action::Kick, "A", 4, Verdict::Go},
          {Action::Warn, "B", 5, Verdict::Go},
          {Action::Warn, "C", 6, Verdict::Go},
          {Action::Warn, "C", 7, Verdict::Go},
          {Action::Warn, "D", 8, Verdict::Go},
          {Action::Warn, "D", 9, Verdict::Go},
          {Action::Warn, "E", 10, Verdict::Go},
          {Action::Warn, "E", 11, Verdict::Go},
          {Action::Warn, "F", 12, Verdict::OverallBound},
          {Action::Warn, "A", kMinute, Verdict::Go}}},
    };
    for (const Case& c : cases) {
        // A new budget for each case, because its counts would otherwise carry over and refuse the
        // first takes of the next one.
        ActionBudget budget;
        for (const Take& take : c.takes) {
            // The time is an argument, so ten minutes pass here without waiting and the limits can
            // be hit to the millisecond.
            EXPECT_EQ(budget.take(take.action, QLatin1String(take.player), take.atMs), take.verdict)
                << c.name << ": " << take.player << " at " << take.atMs;
        }
    }
    // The line gives the reason that belongs to the verdict, and calls the ban temporary, in
    // keeping with the command DropCommand builds.
    EXPECT_EQ(HeldBackLine(Action::Ban, WordList::BadWords, "Bob", "noob", Verdict::PlayerBound),
              "Chat monitor: the temporary ban of Bob for using noob was held back (one automatic "
              "kick or ban of a player in 10 minutes)");
}

TEST(ChatSetupPieces, PortLoginPasswordAndPublicAddress) {
    // A stored port counts if it is plain digits between 1 and 65535. Blanks, signs and letters
    // are refused, and so is the nine-digit "000028970", although its value would be in range.
    // 65536 is one more than quint16 holds and must not wrap round to 0.
    struct PortCase {
        const char* stored;
        std::optional<quint16> port;
    } ports[] = {
        {"28970", 28970},         {"1", 1},
        {"65535", 65535},         {"0", std::nullopt},
        {"65536", std::nullopt},  {"", std::nullopt},
        {" 28970", std::nullopt}, {"-1", std::nullopt},
        {"2897a", std::nullopt},  {"000028970", std::nullopt},
    };
    for (const PortCase& c : ports)
        EXPECT_EQ(ChatPort(QLatin1String(c.stored)), c.port) << c.stored;

    // The last word has letters above ASCII: these are allowed, as are punctuation marks that do
    // not split or end a command.
    for (const char* word : {"login", "p@ss-w0rd!", "\xE9t\xE9"})
        EXPECT_TRUE(IsUconWord(QString::fromLatin1(word))) << word;
    // Login and password stand unquoted in the command built at the end of this test. A blank or
    // tab would split one into two arguments, and a semicolon or line break would start another
    // command.
    for (const char* word : {"", "two words", "a;quit", "quo\"te", "tab\t", "line\n"})
        EXPECT_FALSE(IsUconWord(QString::fromLatin1(word))) << word;
    // The fixed seed gives the same sequence on each run, so the checks below cannot fail by
    // chance.
    QRandomGenerator random(18);
    const QString login = NewUconLogin(random);
    const QString password = NewUconPassword(random);
    // The login is the prefix of 5 characters plus 8 generated ones, 13 in all. Both values must
    // pass the same check as words typed by hand.
    EXPECT_TRUE(login.startsWith("rezuv") && login.size() == 13 && IsUconWord(login));
    EXPECT_TRUE(password.size() == 24 && IsUconWord(password));
    // A further call on the same generator continues its sequence and must give another password.
    EXPECT_NE(NewUconPassword(random), password);

    // The body is whatever a web service answered, so it is taken only if it is four decimal
    // numbers from 0 to 255 after trimming blanks and line ends. A port, an IPv6 address or an
    // error page gives nothing. Numbers with a leading zero are refused too, since some address
    // parsers read them as octal.
    struct AddressCase {
        QByteArray body;
        std::optional<QString> address;
    } answers[] = {
        {"203.0.113.7", "203.0.113.7"},      {" 203.0.113.7\r\n", "203.0.113.7"},
        {"203.0.113.7:28960", std::nullopt}, {"203.0.113", std::nullopt},
        {"256.0.0.1", std::nullopt},         {"<html>Service unavailable</html>", std::nullopt},
        {"2001:db8::1", std::nullopt},       {"", std::nullopt},
        {"0.09.1.7", std::nullopt},          {"203.0.113.07", std::nullopt},
    };
    for (const AddressCase& c : answers)
        EXPECT_EQ(PublicAddressOf(c.body), c.address) << c.body.toStdString();

    // Address and port are joined by a colon into one argument, and the login and password follow
    // as bare words.
    EXPECT_EQ(UconAddCommand("203.0.113.7", 28970, "login", "secret"),
              "pb_sv_uconadd 3 203.0.113.7:28970 login secret");
}

}  // namespace
