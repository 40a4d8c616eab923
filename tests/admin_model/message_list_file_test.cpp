// The message list files: the bytes a list writes, what a file's text reads back as, the saved
// lists of the folder, and the names a list may be saved under.
#include "support/qt_printers.h"

#include <QFile>

#include <gtest/gtest.h>

#include "admin/model/message_list_file.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using admin::TimedMessage;

// Fixes the format of a message list, in which a line holds a message, the separator ]spt[ and the
// seconds as text. A list goes through a temporary file and back, ready-made texts go straight to
// the parser, and a folder of files is turned into the names of its lists. Those names come
// without the .log ending, and the last test sets which names are accepted.
TEST(MessageListFile, RoundTripKeepsCommasQuotesAndColourCodes) {
    const QList<TimedMessage> list = {
        {QStringLiteral("^1Welcome, \"friend\", to the server"), QStringLiteral("30")},
        {QStringLiteral("caf\u00e9 ]spt without its brackets"), QStringLiteral("2.5")},
        {QStringLiteral("  blanks kept  "), QStringLiteral("65")},
    };
    // Nothing is quoted or escaped, so commas, quotes and edge blanks are written as they are.
    // Only the whole separator counts: "]spt" without its last bracket stays in the message.
    EXPECT_EQ(admin::MessageListBytes(list),
              QByteArray("^1Welcome, \"friend\", to the server]spt[30\r\n"
                         "caf\xe9 ]spt without its brackets]spt[2.5\r\n"
                         "  blanks kept  ]spt[65\r\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.log"));
    admin::SaveMessageList(path, list);
    EXPECT_EQ(admin::LoadMessageList(path), list);
    admin::SaveMessageList(path, {});
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(admin::LoadMessageList(path).isEmpty());
    EXPECT_TRUE(admin::LoadMessageList(dir.filePath(QStringLiteral("missing.log"))).isEmpty());
}

// Both halves may be empty as long as the separator is there: "]spt[" gives one pair of empty
// texts, while an empty line gives none.
TEST(MessageListFile, ReadsEachLineWhole) {
    const struct {
        const char* name;
        const char* text;
        QList<TimedMessage> pairs;
    } rows[] = {
        {"line ends of other tools", "a]spt[1\nb]spt[2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"a second separator ends the seconds", "a]spt[10]spt[junk\r\n", {{"a", "10"}}},
        {"no separator keeps the message",
         "just text\r\nb]spt[5\r\n",
         {{"just text", ""}, {"b", "5"}}},
        {"an empty line holds no pair", "a]spt[1\r\n\r\nb]spt[2", {{"a", "1"}, {"b", "2"}}},
        {"an empty message or time stays", "]spt[\r\n", {{"", ""}}},
        {"empty text", "", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(admin::ParseMessageList(QString::fromLatin1(row.text)), row.pairs) << row.name;
}

// The ending must be in lower case and have a name before it, so "old.LOG" and ".log" are left
// out, as is a folder. The order ignores case, or "Basic" would come before "a.b".
TEST(MessageListFile, SavedListsAreTheFolderLogFilesByName) {
    QTemporaryDir dir;
    for (const char* file : {"war.log", "Basic.log", "notes.txt", "old.LOG", ".log", "a.b.log"}) {
        QFile out(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.log")));
    EXPECT_EQ(admin::SavedMessageLists(dir.path()), QStringList({"a.b", "Basic", "war"}));
    EXPECT_TRUE(admin::SavedMessageLists(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// Two dots in a row are refused anywhere, even in "a..b", while single dots are fine, also at the
// start.
TEST(MessageListFile, AListNameIsAPlainFileName) {
    for (const char* name : {"war", "Clan War 2", "v1.2", ".hidden"})
        EXPECT_TRUE(admin::IsPlainListName(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "..", "a..b", "../x", "sub/list", "sub\\list", "tab\tname"})
        EXPECT_FALSE(admin::IsPlainListName(QString::fromLatin1(name))) << name;
}

}  // namespace
