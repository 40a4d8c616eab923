// The list files: what a file's text reads back as, what a list writes, and the files that are
// missing, empty or cannot be written.
#include "admin_rig.h"

#include "admin/list_file.h"

#include <QTemporaryDir>

namespace {

// One input and its expected result. The name also becomes the suffix of the generated test, so it
// must be unique and made of letters, digits or underscores.
struct ReadCase {
    const char* name;
    // The bytes exactly as they lie on disk, before any decoding.
    QByteArray text;
    QStringList items;
};

// Failures name the case, not its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty because it only carries the parameter; each case makes its own folder in the test body.
class ListFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ListFileRead, GivesTheItems) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bans.lst"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    // Closing flushes the buffered bytes. Without it the loader could open a file that is still
    // empty.
    file.close();
    QStringList items;
    admin::LoadListFromFile(path, items);
    EXPECT_EQ(items, GetParam().items);
}

// Line ends close an item and do not open one, so "a\nb\rc" gives three items and an empty file
// none. A comma does promise another item, so "a," gives "a" and an empty one. Quotes group text
// and are dropped: a"b" reads as ab. In the last case the byte 0x80 becomes the euro sign, which
// holds for Windows-1252 but not for Latin-1.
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

// Each test gets a new fixture and with it an empty folder, which is deleted again when the
// fixture goes.
class ListFileRoundTrip : public testing::Test {
protected:
    QString path(const char* name = "Bans.lst") const {
        return m_dir.filePath(QString::fromLatin1(name));
    }
    // A missing file gives a marker and not empty bytes, so a file that was emptied can be told
    // from one that was deleted.
    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir m_dir;
};

TEST_F(ListFileRoundTrip, ItemsWithoutCommasQuotesOrEdgeBlanksComeBackInOrder) {
    const QStringList written = {QStringLiteral("Bob"), QStringLiteral("The Big One"),
                                 QStringLiteral("caf\u00e9")};
    admin::SaveListToFile(path(), written);
    // Each item ends with CR LF, the last one too, and the accented letter takes one byte, not the
    // two of UTF-8.
    EXPECT_EQ(bytes(), QByteArray("Bob\r\nThe Big One\r\ncaf\xe9\r\n"));
    QStringList read;
    admin::LoadListFromFile(path(), read);
    EXPECT_EQ(read, written);
}

TEST_F(ListFileRoundTrip, AnItemWithACommaComesBackAsTwo) {
    // The item is written without quotes, so the reader takes its comma for a separator and drops
    // the blank after it.
    admin::SaveListToFile(path(), {QStringLiteral("Smith, John")});
    QStringList read;
    admin::LoadListFromFile(path(), read);
    EXPECT_EQ(read, (QStringList{QStringLiteral("Smith"), QStringLiteral("John")}));
}

// The loader adds to the list it is given, so a caller that wants only the file's items must pass
// an empty one.
TEST_F(ListFileRoundTrip, LoadingAppendsAndAMissingFileAddsNothing) {
    QStringList items = {QStringLiteral("kept")};
    admin::LoadListFromFile(path("Missing.lst"), items);
    EXPECT_EQ(items, QStringList{QStringLiteral("kept")});
    admin::SaveListToFile(path(), {QStringLiteral("new")});
    admin::LoadListFromFile(path(), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("kept"), QStringLiteral("new")}));
}

TEST_F(ListFileRoundTrip, AnEmptyListReplacesTheFileWithAnEmptyOne) {
    admin::SaveListToFile(path(), {QStringLiteral("a"), QStringLiteral("b")});
    admin::SaveListToFile(path(), {});
    // The second save replaces the first one's bytes, and the file itself remains.
    EXPECT_EQ(bytes(), QByteArray());
}

TEST_F(ListFileRoundTrip, FailuresAreSilentAndChangeNothing) {
    admin::SaveListToFile(QString(), {QStringLiteral("a")});
    // The folders on the way are not created; the check below looks for the topmost one.
    admin::SaveListToFile(m_dir.filePath(QStringLiteral("no/such/folder/Bans.lst")),
                          {QStringLiteral("a")});
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("no"))));
    // A missing file reads as empty text, so the caller cannot tell the two apart by the result.
    EXPECT_EQ(admin::ReadTextFile(path("Missing.log")), QString());
}

TEST_F(ListFileRoundTrip, ReadTextFileGivesTheWholeText) {
    QFile file(path("pbucon.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unlike the list loader, this keeps the comma and the line ends as they are; only the
    // character encoding is converted.
    file.write("line one\r\nline, two\xe9\r\n");
    file.close();
    EXPECT_EQ(admin::ReadTextFile(path("pbucon.log")),
              QStringLiteral("line one\r\nline, two\u00e9\r\n"));
}

}  // namespace
