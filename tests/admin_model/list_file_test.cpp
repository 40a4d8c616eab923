// The list files: what a file's text reads back as, also handed over in parts cut anywhere, what
// a list writes, the files that are missing, empty or cannot be written, and a save that a kill
// stops half-way.
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "ban_file.h"

#include "admin/model/ban_list.h"
#include "admin/model/message_list_file.h"
#include "base/helpers/list_file.h"
#include "base/helpers/list_text_reader.h"
#include "support/killed_during.h"

#include "platform/ansi.h"
#include "platform/file_replace.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Checks the list files from both ends: tables of raw bytes go to the reader, a fixture saves and
// loads in a temporary folder, and the last test kills a save at chosen steps. Each ReadCase runs
// twice, once from disk through LoadListFromFile and once through ListTextReader in two parts, so
// both ways must give the same items. The fixture tests look at the bytes on disk as well as the
// items read back. The kill test saves lists of 1999 entries first, then saves 2000 over them
// again and again, putting the old bytes back after each kill.
struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // The bytes of the file in Windows-1252, not UTF-8: the one byte \xe9 is an accented e.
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
    // The write is buffered, so the file has to be closed before it is opened again for reading.
    file.close();
    QStringList items;
    base::LoadListFromFile(path, items);
    EXPECT_EQ(items, GetParam().items);
}

// Kick Center reads its list a share at a time, cut anywhere: in a field, in a quote, between CR
// and LF. Every cut reads as the whole.
TEST_P(ListFileRead, CutAnywhereGivesTheSameItems) {
    // The reader takes characters, not bytes, so the text is decoded first and the cuts count
    // characters.
    const QString text = platform::fromAnsi(GetParam().text);
    // Runs up to and including the size, so that the first part is empty once and the second part
    // is empty once. The text "a," is cut at 0, 1 and 2; an empty text is still read once, as two
    // empty parts.
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        QStringList items;
        base::ListTextReader reader;
        reader.read(QStringView(text).first(cut), items);
        reader.read(QStringView(text).sliced(cut), items);
        // Only this call says that no more text follows. After "a," the reader cannot know before
        // it whether the last field is empty or has yet to arrive.
        reader.end(items);
        EXPECT_EQ(items, GetParam().items) << "cut after " << cut << " characters";
    }
}

// A line end closes a line but does not open another: "a\r\n" is one item, while "a\r\n  " is two,
// as the blanks begin a second line. In "a\r\r\nb" the first CR ends "a" and the CR LF after it
// ends an empty line, which gives three items. In the field with the quote, the outer blanks and
// the quotes go but the comma inside stays, so it reads "a, b c".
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
        ReadCase{"Windows1252", "caf\xe9 \x80\r\n", {QStringLiteral("caf\u00e9 \u20ac")}},
        ReadCase{"CommaAtTheVeryEnd", "a,", {QStringLiteral("a"), QString()}},
        ReadCase{"BlanksAfterTheLastLineEnd", "a\r\n  ", {QStringLiteral("a"), QString()}},
        ReadCase{"QuoteThenMoreOfTheField", " \"a, b\" c \r\n", {QStringLiteral("a, b c")}},
        ReadCase{"CrCrLf", "a\r\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// GoogleTest makes a new fixture object for each test, so no test sees a file that another one
// saved.
class ListFileRoundTrip : public testing::Test {
protected:
    QString path(const char* name = "Bans.lst") const {
        return m_dir.filePath(QString::fromLatin1(name));
    }
    // Reads the default file only. The text "(missing)" keeps an absent file apart from an empty
    // one, which would both be empty bytes otherwise.
    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Removes the folder and what is in it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// Such items are written bare, one to a line, and the accented letter takes one byte on disk.
TEST_F(ListFileRoundTrip, ItemsWithoutCommasQuotesOrEdgeBlanksComeBackInOrder) {
    const QStringList written = {QStringLiteral("Bob"), QStringLiteral("The Big One"),
                                 QStringLiteral("caf\u00e9")};
    base::SaveListToFile(path(), written);
    EXPECT_EQ(bytes(), QByteArray("Bob\r\nThe Big One\r\ncaf\xe9\r\n"));
    QStringList read;
    base::LoadListFromFile(path(), read);
    EXPECT_EQ(read, written);
}

// Written by hand, because SaveListToFile would put quotes around an item with a comma and the
// line would come back as one item.
TEST_F(ListFileRoundTrip, AnUnquotedCommaInAFileSeparatesTwoItems) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Smith, John\r\n");
    file.close();
    QStringList read;
    base::LoadListFromFile(path(), read);
    EXPECT_EQ(read, (QStringList{QStringLiteral("Smith"), QStringLiteral("John")}));
}

// Loading does not clear the list it is given. A caller that wants only what the file holds must
// pass an empty one.
TEST_F(ListFileRoundTrip, LoadingAppendsAndAMissingFileAddsNothing) {
    QStringList items = {QStringLiteral("kept")};
    base::LoadListFromFile(path("Missing.lst"), items);
    EXPECT_EQ(items, QStringList{QStringLiteral("kept")});
    base::SaveListToFile(path(), {QStringLiteral("new")});
    base::LoadListFromFile(path(), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("kept"), QStringLiteral("new")}));
}

// The first save puts two items in the file, so the second has something to replace. The file must
// still exist afterwards, or bytes() would give "(missing)".
TEST_F(ListFileRoundTrip, AnEmptyListReplacesTheFileWithAnEmptyOne) {
    base::SaveListToFile(path(), {QStringLiteral("a"), QStringLiteral("b")});
    base::SaveListToFile(path(), {});
    EXPECT_EQ(bytes(), QByteArray());
}

// Neither save reports anything, and the second does not create the folders its path lacks. A
// missing file reads as empty text, so a caller of ReadTextFile cannot tell it from an empty file.
TEST_F(ListFileRoundTrip, FailuresAreSilentAndChangeNothing) {
    base::SaveListToFile(QString(), {QStringLiteral("a")});
    base::SaveListToFile(m_dir.filePath(QStringLiteral("no/such/folder/Bans.lst")),
                         {QStringLiteral("a")});
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("no"))));
    EXPECT_EQ(base::ReadTextFile(path("Missing.log")), QString());
}

// No list rules apply here: commas and line ends stay as they are, and only the bytes are decoded.
TEST_F(ListFileRoundTrip, ReadTextFileGivesTheWholeText) {
    QFile file(path("pbucon.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("line one\r\nline, two\xe9\r\n");
    file.close();
    EXPECT_EQ(base::ReadTextFile(path("pbucon.log")),
              QStringLiteral("line one\r\nline, two\u00e9\r\n"));
}

// Quotes are written only where reading would otherwise split or trim the item, so "^1Bob" stays
// bare. The empty item becomes a blank line, which reads back as an empty item.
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
    const QString words = dir.filePath(QStringLiteral("Badwords.lst"));
    const QString messages = dir.filePath(QStringLiteral("Logs/MessagingCenter/Rotation.log"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Logs/MessagingCenter")));

    QStringList names;
    QList<admin::TimedMessage> pairs;
    for (int i = 0; i < 2000; ++i) {
        // The first arg fills %1 and the second fills %2, so entry 1234 is "^4Player, 1234". The
        // comma makes each line of the saved list a quoted one.
        names.append(QStringLiteral("^%1Player, %2").arg(i % 10).arg(i));
        pairs.append({QStringLiteral("Message %1, read the rules").arg(i), QStringLiteral("30")});
    }
    BanFile banFile;
    const QString bans = banFile.path;
    admin::BanList banList(banFile.saves);
    // The old lists stop at 1999 entries. The last one is kept for the saves under test, so the
    // old and the new bytes always differ.
    for (const QString& name : names.mid(0, 1999))
        ASSERT_TRUE(banList.add(name));
    banFile.run(1);
    base::SaveListToFile(words, names.mid(0, 1999));
    admin::SaveMessageList(messages, pairs.mid(0, 1999));

    const struct Save {
        const char* name;
        QString path;
        std::function<void()> save;
        // Built before any save runs, and compared byte for byte with what a kill leaves.
        QByteArray written;  // the new list's bytes
    } saves[] = {
        {"a ban added", bans,
         [&] {
             // This is the 2000th name, the one the setup left out, so the new ban file must equal
             // ListFileBytes(names).
             banList.add(names.last());
             banFile.run(1);
         },
         base::ListFileBytes(names)},
        {"a word list applied", words, [&] { base::SaveListToFile(words, names); },
         base::ListFileBytes(names)},
        {"a message list saved", messages, [&] { admin::SaveMessageList(messages, pairs); },
         admin::MessageListBytes(pairs)},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        // Read once for each save, before the first kill. The same bytes serve to judge the result
        // and to restore the file.
        const QByteArray before = [&] {
            QFile in(save.path);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        const qint64 size = before.size();
        // The byte counts come from the old list. The new text is the old one with one more line
        // at its end, so each count falls inside it.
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
            // Compared inside EXPECT_TRUE so that a failure prints three sizes, not the text of
            // two lists with about 2000 lines each.
            EXPECT_TRUE(after == before || after == save.written)
                << after.size() << " bytes, the old list has " << size << ", the new one "
                << save.written.size();
            // Once the new list has its name, it is the list.
            if (point.afterStep == platform::ReplaceStep::Renamed) {
                EXPECT_EQ(after, save.written);
            }
            // The next start removes what the kill left beside the file.
            for (const QString& folder : {dir.path(), banFile.dir.path()})
                platform::RemoveStaleReplacements(folder,
                                                  QDateTime::currentDateTime().addSecs(3600));
            // Puts the old list back, so that each kill point starts from the same file whether or
            // not the last save got through. The new file is closed at the end of the pass, which
            // writes out its buffer.
            QFile::remove(save.path);
            QFile out(save.path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
    }
    // Hidden files are listed too, so a leftover cannot escape notice by being hidden. Folders are
    // not, which is why Logs is absent from the expected names.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Badwords.lst")});
    // The ban list lives in a folder of its own, so that one is checked separately.
    EXPECT_EQ(QDir(banFile.dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Bans.lst")});
}

}  // namespace
