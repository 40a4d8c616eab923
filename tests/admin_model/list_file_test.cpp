// The list files: what a file's text reads back as, what a list writes, the files that are
// missing, empty or cannot be written, and a save that a kill stops half-way.
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "admin/model/ban_list.h"
#include "admin/model/message_list_file.h"
#include "base/helpers/list_file.h"
#include "support/killed_during.h"

#include "platform/file_replace.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    QByteArray text;
    QStringList items;
};

// Failures name the case, not its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ListFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ListFileRead, GivesTheItems) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bans.lst"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    file.close();
    QStringList items;
    base::LoadListFromFile(path, items);
    EXPECT_EQ(items, GetParam().items);
    // Kick Center reads its list a piece at a time: the pieces read as the whole.
    for (const qsizetype piece : {1, 2, 5}) {
        admin::BanList bans(path);
        bans.startLoad();
        while (bans.loading())
            bans.loadSome(piece);
        EXPECT_EQ(bans.names(), GetParam().items) << "in pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ListFileRead,
    testing::Values(
        ReadCase{"OneWordAndTwoWords",
                 "spam\r\nfree hacks\r\n",
                 {QStringLiteral("spam"), QStringLiteral("free hacks")}},
        ReadCase{"CommaSplitsALine", "a, b\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        ReadCase{"BlankLineIsAnEmptyItem",
                 "one\r\n\r\ntwo\r\n",
                 {QStringLiteral("one"), QString(), QStringLiteral("two")}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"QuotesKeepCommas",
                 "\"Smith, John\"\r\nx\r\n",
                 {QStringLiteral("Smith, John"), QStringLiteral("x")}},
        ReadCase{"QuotesAreNeverKept", "a\"b\"\r\n", {QStringLiteral("ab")}},
        ReadCase{"LeadingAndTrailingBlanksGo",
                 "   padded   \r\n   \r\n",
                 {QStringLiteral("padded"), QString()}},
        ReadCase{"LineFeedsAloneAndNoLastLineEnd",
                 "a\nb\rc",
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        ReadCase{"CommaBeforeTheLineEnd", "a,\r\n", {QStringLiteral("a"), QString()}},
        // An open quote ends with its line instead of taking the rest of the file.
        ReadCase{"OpenQuoteEndsWithItsLine",
                 "\"open, quote\r\nnext\r\n",
                 {QStringLiteral("open, quote"), QStringLiteral("next")}},
        ReadCase{"Windows1252", "caf\xe9 \x80\r\n", {QStringLiteral("caf\u00e9 \u20ac")}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A change made while the list is still being read acts on the whole list: the file keeps
// the names not read yet, and the new name comes last.
TEST(BanListRead, AChangeWhileReadingActsOnTheWholeList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bans.lst"));
    const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"),
                               QStringLiteral("Dan")};
    const struct Change {
        const char* name;
        std::function<void(admin::BanList&)> change;
        QStringList after;
    } changes[] = {
        {"a ban added", [](admin::BanList& b) { ASSERT_TRUE(b.add(QStringLiteral("Eve"))); },
         names + QStringList{QStringLiteral("Eve")}},
        {"the first name removed", [](admin::BanList& b) { b.removeAt(0); }, names.mid(1)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        base::SaveListToFile(path, names);
        admin::BanList bans(path);
        bans.startLoad();
        bans.loadSome(1);
        ASSERT_EQ(bans.names(), names.mid(0, 1));
        change.change(bans);
        EXPECT_FALSE(bans.loading());
        EXPECT_EQ(bans.names(), change.after);
        base::WaitForListWrites();
        QStringList read;
        base::LoadListFromFile(path, read);
        EXPECT_EQ(read, change.after);
    }
}

// A list too long to write while a window waits is written apart from it, in order: the file
// ends as the last change left it.
TEST(BanListRead, ALongListIsWrittenApartAndEndsAsTheLastChangeLeftIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bans.lst"));
    QStringList names;
    for (int i = 0; i <= admin::BanList::kWrittenApartAbove; ++i)
        names.append(QStringLiteral("Player %1").arg(i));
    base::SaveListToFile(path, names);
    admin::BanList bans(path);
    bans.load();
    ASSERT_EQ(bans.names().size(), names.size());
    for (const char* name : {"Eve", "Max", "Zed"})
        ASSERT_TRUE(bans.add(QLatin1String(name)));
    bans.removeAt(0);
    const QStringList expected =
        names.mid(1) +
        QStringList{QStringLiteral("Eve"), QStringLiteral("Max"), QStringLiteral("Zed")};
    EXPECT_EQ(bans.names(), expected);
    // Shrunk below the bound, the next save waits for those on their way, or they would land
    // after it.
    while (bans.names().size() > admin::BanList::kWrittenApartAbove - 1)
        bans.removeAt(bans.names().size() - 1);
    const QStringList shortList = bans.names();
    base::WaitForListWrites();
    QStringList read;
    base::LoadListFromFile(path, read);
    EXPECT_EQ(read, shortList);
}

class ListFileRoundTrip : public testing::Test {
protected:
    QString path(const char* name = "Bans.lst") const {
        return m_dir.filePath(QString::fromLatin1(name));
    }
    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir m_dir;
};

TEST_F(ListFileRoundTrip, ItemsWithoutCommasQuotesOrEdgeBlanksComeBackInOrder) {
    const QStringList written = {QStringLiteral("Bob"), QStringLiteral("The Big One"),
                                 QStringLiteral("caf\u00e9")};
    base::SaveListToFile(path(), written);
    EXPECT_EQ(bytes(), QByteArray("Bob\r\nThe Big One\r\ncaf\xe9\r\n"));
    QStringList read;
    base::LoadListFromFile(path(), read);
    EXPECT_EQ(read, written);
}

TEST_F(ListFileRoundTrip, AnUnquotedCommaInAFileSeparatesTwoItems) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Smith, John\r\n");
    file.close();
    QStringList read;
    base::LoadListFromFile(path(), read);
    EXPECT_EQ(read, (QStringList{QStringLiteral("Smith"), QStringLiteral("John")}));
}

TEST_F(ListFileRoundTrip, LoadingAppendsAndAMissingFileAddsNothing) {
    QStringList items = {QStringLiteral("kept")};
    base::LoadListFromFile(path("Missing.lst"), items);
    EXPECT_EQ(items, QStringList{QStringLiteral("kept")});
    base::SaveListToFile(path(), {QStringLiteral("new")});
    base::LoadListFromFile(path(), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("kept"), QStringLiteral("new")}));
}

TEST_F(ListFileRoundTrip, AnEmptyListReplacesTheFileWithAnEmptyOne) {
    base::SaveListToFile(path(), {QStringLiteral("a"), QStringLiteral("b")});
    base::SaveListToFile(path(), {});
    EXPECT_EQ(bytes(), QByteArray());
}

TEST_F(ListFileRoundTrip, FailuresAreSilentAndChangeNothing) {
    base::SaveListToFile(QString(), {QStringLiteral("a")});
    base::SaveListToFile(m_dir.filePath(QStringLiteral("no/such/folder/Bans.lst")),
                         {QStringLiteral("a")});
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("no"))));
    EXPECT_EQ(base::ReadTextFile(path("Missing.log")), QString());
}

TEST_F(ListFileRoundTrip, ReadTextFileGivesTheWholeText) {
    QFile file(path("pbucon.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("line one\r\nline, two\xe9\r\n");
    file.close();
    EXPECT_EQ(base::ReadTextFile(path("pbucon.log")),
              QStringLiteral("line one\r\nline, two\u00e9\r\n"));
}

TEST_F(ListFileRoundTrip, ItemsWithCommasOrEdgeBlanksComeBackWholeWhenQuoted) {
    const QStringList written = {QStringLiteral("Smith, John"), QStringLiteral("  Lead"),
                                 QStringLiteral("Tail "), QStringLiteral("^1Bob"), QString()};
    base::SaveListToFile(path(), written);
    EXPECT_EQ(bytes(), QByteArray("\"Smith, John\"\r\n\"  Lead\"\r\n\"Tail \"\r\n^1Bob\r\n\r\n"));
    QStringList read;
    base::LoadListFromFile(path(), read);
    EXPECT_EQ(read, written);
}

using killtest::KilledDuring;
using killtest::KillPoint;

TEST(ListFileSave, AKillAtAnyStepLeavesTheOldListOrTheNewOne) {
    QTemporaryDir dir;
    const QString bans = dir.filePath(QStringLiteral("Bans.lst"));
    const QString words = dir.filePath(QStringLiteral("Badwords.lst"));
    const QString messages = dir.filePath(QStringLiteral("Logs/MessagingCenter/Rotation.log"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Logs/MessagingCenter")));

    QStringList names;
    QList<admin::TimedMessage> pairs;
    for (int i = 0; i < 2000; ++i) {
        names.append(QStringLiteral("^%1Player, %2").arg(i % 10).arg(i));
        pairs.append({QStringLiteral("Message %1, read the rules").arg(i), QStringLiteral("30")});
    }
    admin::BanList banList(bans);
    for (const QString& name : names.mid(0, 1999))
        ASSERT_TRUE(banList.add(name));
    base::SaveListToFile(words, names.mid(0, 1999));
    admin::SaveMessageList(messages, pairs.mid(0, 1999));

    const struct Save {
        const char* name;
        QString path;
        std::function<void()> save;
        QByteArray written;  // the new list's bytes
    } saves[] = {
        {"a ban added", bans, [&] { banList.add(names.last()); }, base::ListFileBytes(names)},
        {"a word list applied", words, [&] { base::SaveListToFile(words, names); },
         base::ListFileBytes(names)},
        {"a message list saved", messages, [&] { admin::SaveMessageList(messages, pairs); },
         admin::MessageListBytes(pairs)},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        const QByteArray before = [&] {
            QFile in(save.path);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        const qint64 size = before.size();
        std::vector<KillPoint> points = {
            {"as the write begins", std::nullopt, 0},
            {"after its first byte", std::nullopt, 1},
            {"half-way", std::nullopt, size / 2},
            {"before its last line", std::nullopt, size - 2},
        };
        points.insert(points.end(), std::begin(killtest::kAfterEachStep),
                      std::end(killtest::kAfterEachStep));
        for (const KillPoint& point : points) {
            SCOPED_TRACE(point.name);
            EXPECT_TRUE(KilledDuring(save.save, point));
            QFile in(save.path);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray after = in.readAll();
            EXPECT_TRUE(after == before || after == save.written)
                << after.size() << " bytes, the old list has " << size << ", the new one "
                << save.written.size();
            // Once the new list has its name, it is the list.
            if (point.afterStep == platform::ReplaceStep::Renamed) {
                EXPECT_EQ(after, save.written);
            }
            // The next start removes what the kill left beside the file.
            platform::RemoveStaleReplacements(dir.path(),
                                              QDateTime::currentDateTime().addSecs(3600));
            QFile::remove(save.path);
            QFile out(save.path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Badwords.lst"), QStringLiteral("Bans.lst")}));
}

}  // namespace
