// What the chat monitor sends about a listed word and what it notes: the matching entries, the
// say lines, and the kick and ban by name only for exactly one player of that name.
#include "admin/chat/chat_actions.h"
#include "admin/chat/ucon_setup.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace admin::chat;

// Every row gets the same number, so the expected results below rest on the names alone.
admin::StatusPlayer player(const QString& name) {
    admin::StatusPlayer row;
    row.num = QStringLiteral("3");
    row.name = name;
    return row;
}

TEST(ChatMatching, EntriesInTheTextLetterCaseAside) {
    // "Noob" and "noob" differ only in case, so a text with either brings back both, spelt and
    // ordered as in the list. The empty entry must never come back, though an empty string is
    // contained in any text.
    const QStringList entries = {"Noob", "", "www.", "noob", QString::fromUtf8("\u00e9t\u00e9")};
    EXPECT_EQ(MatchingEntries(entries, "you NOOB noob"), (QStringList{"Noob", "noob"}));
    EXPECT_EQ(MatchingEntries(entries, "visit WWW.example.org"), QStringList{"www."});
    // Letters from 0x80 up match as themselves (the log is read as Windows-1252).
    EXPECT_EQ(MatchingEntries(entries, QString::fromUtf8("l'\u00c9T\u00c9")),
              QStringList{QString::fromUtf8("\u00e9t\u00e9")});
    // With an empty text the empty entry is the one that a plain substring search would return.
    EXPECT_EQ(MatchingEntries(entries, ""), QStringList{});
}

TEST(ChatSayLines, SignedAndWithNothingThatEndsTheLine) {
    const Signature sig{"ReZ UV", "9.1"};
    // The colour code in the player's name is kept. The bad-word line quotes the word, while the
    // advertising line below leaves it out.
    EXPECT_EQ(WarningLine(sig, WordList::BadWords, "noob", "^1Bob"),
              "say ^7ReZ UV 9.1 ^4|| ^7Watch your language (using: noob) ^1Bob!");
    EXPECT_EQ(WarningLine(sig, WordList::Advertising, "www.", "Bob"),
              "say ^7ReZ UV 9.1 ^4|| ^7Do not advertise Bob!");
    // Semicolons, quotes and line breaks are dropped from both the word and the name: "a;b"
    // becomes ab, and the name becomes Bob. Left in, they could end the say command early.
    EXPECT_EQ(WarningLine(sig, WordList::BadWords, "a;b", "B\"o;b\r\n"),
              "say ^7ReZ UV 9.1 ^4|| ^7Watch your language (using: ab) Bob!");
    // Only the separators go, not the text after them, so "quit" stays as harmless letters of the
    // name.
    EXPECT_EQ(WelcomeLine(sig, "Bo\"b;quit"), "say ^7ReZ UV 9.1 ^4|| ^7Welcome Bobquit!");
}

TEST(ChatDrop, OnlyExactlyOnePlayerOfTheName) {
    // A kick of nullopt means that no command may be made. Names are compared without colour codes
    // and letter case, so "bob" finds "^1B^7ob^7", and "Bob" with "BOB" counts as two players. The
    // command carries the name as the chat gave it, not as the status row spells it. "all" is
    // refused even when one player bears that name, since the command would then reach everyone.
    struct Case {
        const char* name;
        QString chatName;
        QList<admin::StatusPlayer> players;
        std::optional<QString> kick;
    } cases[] = {
        {"one player", "Bob", {player("Bob"), player("Ann")}, "kick \"Bob\""},
        {"colours and case as the server matches", "bob", {player("^1B^7ob^7")}, "kick \"bob\""},
        {"byte for byte",
         QString::fromUtf8("J\u00f6rg"),
         {player(QString::fromUtf8("J\u00f6rg"))},
         QString::fromUtf8("kick \"J\u00f6rg\"")},
        {"nobody of that name", "Bob", {player("Ann")}, std::nullopt},
        {"two of that name", "Bob", {player("Bob"), player("BOB")}, std::nullopt},
        {"no status came", "Bob", {}, std::nullopt},
        {"all is every player", "all", {player("all")}, std::nullopt},
        {"a quote would end the argument", "Bo\"b", {player("Bo\"b")}, std::nullopt},
        {"a semicolon would add a command", "Bob;quit", {player("Bob;quit")}, std::nullopt},
        {"no name", "", {player("")}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DropCommand(Action::Kick, c.chatName, c.players), c.kick) << c.name;
        const std::optional<QString> ban = DropCommand(Action::Ban, c.chatName, c.players);
        // The table spells out only the kick; the ban must be given or refused in the same cases,
        // and its text is checked just for its start.
        EXPECT_EQ(ban.has_value(), c.kick.has_value()) << c.name;
        // EXPECT_EQ does not stop the test, so a missing ban must not be dereferenced here.
        if (ban) {
            EXPECT_TRUE(ban->startsWith("tempBanUser \"")) << c.name;
        }
    }
}

TEST(ChatNotes, EachActionAndWhetherItWent) {
    // The notes are compared to the letter: each begins with a space, the advertising warning has
    // a colon before the word where the kick and ban have none, and " (not sent)" is added when
    // sent is false.
    struct Case {
        Action action;
        WordList list;
        bool sent;
        const char* note;
    } cases[] = {
        {Action::Warn, WordList::BadWords, true, " WARNED: Bob for using noob"},
        {Action::Kick, WordList::BadWords, true, " KICKED: Bob for using noob"},
        {Action::Ban, WordList::BadWords, false, " BANNED: Bob for using noob (not sent)"},
        {Action::Warn, WordList::Advertising, true, " WARNED: Bob for advertising: noob"},
        {Action::Kick, WordList::Advertising, false,
         " KICKED: Bob for advertising noob (not sent)"},
        {Action::Ban, WordList::Advertising, true, " BANNED: Bob for advertising noob"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionNote(c.action, c.list, "Bob", "noob", c.sent), c.note);
}

TEST(ChatSetupPieces, PortLoginPasswordAndPublicAddress) {
    // The accepted range is 1 to 65535, tested at both edges and one step beyond. The text must be
    // a bare number: a leading space, a sign or a letter refuses it, and so does "000028970",
    // although its value is in range.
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

    // Punctuation and accented letters are allowed in a login or password.
    for (const char* word : {"login", "p@ss-w0rd!", "\xE9t\xE9"})
        EXPECT_TRUE(IsUconWord(QString::fromLatin1(word))) << word;
    // These words would be empty, split in two or end the command, as the login and password stand
    // unquoted in the line that UconAddCommand builds.
    for (const char* word : {"", "two words", "a;quit", "quo\"te", "tab\t", "line\n"})
        EXPECT_FALSE(IsUconWord(QString::fromLatin1(word))) << word;
    // The fixed seed makes the run repeatable. One generator serves all three calls, so the second
    // password is drawn from a later state than the first and must differ.
    QRandomGenerator random(18);
    const QString login = NewUconLogin(random);
    const QString password = NewUconPassword(random);
    // "rezuv" is 5 characters, which leaves 8 generated ones to make 13.
    EXPECT_TRUE(login.startsWith("rezuv") && login.size() == 13 && IsUconWord(login));
    EXPECT_TRUE(password.size() == 24 && IsUconWord(password));
    EXPECT_NE(NewUconPassword(random), password);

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

    // The address and port form one argument joined by a colon, followed by the login and the
    // password.
    EXPECT_EQ(UconAddCommand("203.0.113.7", 28970, "login", "secret"),
              "pb_sv_uconadd 3 203.0.113.7:28970 login secret");
}

}  // namespace
