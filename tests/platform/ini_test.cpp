// ReadINI and WriteINI on small files, compared byte for byte with what Windows keeps.
#include "platform/ini.h"
#include "platform/ini_cache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using platform::ReadINI;
using platform::WriteINI;

// Runs ReadINI and WriteINI on real files in a temporary folder. The fixture gives a test one
// path: put fills it, the functions under test work on it, and contents reads back what is on
// disk. Two tables carry the bulk of the cases, one pairing file bytes before and after a write,
// the other pairing file bytes with the value read from them. The cache tests read the counter
// IniFileReads before and after a stretch of calls and look at the difference, so reads by earlier
// tests do not matter. Two plain tests at the end check the conversion of stored texts and need no
// file.
class IniFile : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("Preferences.ini")); }

    // Given no bytes, it leaves the file absent, which differs from an empty array: that one
    // creates a file of zero length. A failed ASSERT_TRUE leaves only this helper, so the calling
    // test runs on and fails at its own checks too.
    void put(const std::optional<QByteArray>& bytes) const {
        if (!bytes)
            return;
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The bytes are flushed when out goes out of scope, so the file is complete before the
        // caller goes on to read it.
        out.write(*bytes);
    }

    // An absent file gives nullopt and an empty one an empty array, so a comparison can tell a
    // write that created nothing from one that left an empty file.
    std::optional<QByteArray> contents() const {
        QFile in(file());
        if (!in.open(QIODevice::ReadOnly))
            return std::nullopt;
        return in.readAll();
    }

    // GoogleTest builds a new fixture for each TEST_F, so a folder lives for one test and is
    // removed with its content. Loops inside a test share the path and have to clear it
    // themselves.
    QTemporaryDir m_dir;
};

struct WriteCase {
    const char* name;
    std::optional<QByteArray> before;  // nothing: no file
    QString section;
    QString key;
    QString value;
    std::optional<QByteArray> after;
};

const QString kA = QStringLiteral("A");
const QString kK = QStringLiteral("k");

// The text up to and including the equals sign stays, the rest of the line up to its break is
// replaced. So "  LANG = English" set to Deutsch becomes "  LANG =Deutsch": indent and spelling
// are kept, the blank after the sign goes. A line " k " without the sign becomes " k=1", losing
// the blank behind the name. The line break of a changed line is kept as found, LF or none at all,
// while added lines end in CR LF.
const WriteCase kWriteCases[] = {
    {"in place", "[A]\r\nk=1\r\nj=2\r\n", kA, kK, "0", "[A]\r\nk=0\r\nj=2\r\n"},
    {"in place keeps comments, unknown keys and the file's spelling",
     "; mine\r\n[settings]\r\n; note\r\n  LANG = English\r\nUnknown=x\r\n", "Settings", "Lang",
     "Deutsch", "; mine\r\n[settings]\r\n; note\r\n  LANG =Deutsch\r\nUnknown=x\r\n"},
    {"in place, first of two equal keys", "[A]\r\nk=1\r\nk=2\r\n", kA, kK, "3",
     "[A]\r\nk=3\r\nk=2\r\n"},
    {"in place, key line without equals sign", "[A]\r\n k \r\n", kA, kK, "1", "[A]\r\n k=1\r\n"},
    {"in place, last line without a line break", "[A]\r\nk=1", kA, kK, "2", "[A]\r\nk=2"},
    {"empty value in place", "[A]\r\nk=1\r\n", kA, kK, "", "[A]\r\nk=\r\n"},
    {"new key after the section's last key, before its blank lines",
     "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n", kA, kK, "v", "[A]\r\na=1\r\nk=v\r\n\r\n[B]\r\nb=2\r\n"},
    {"new key before a comment that closes the section", "[A]\r\na=1\r\n; about B\r\n[B]\r\n", kA,
     kK, "v", "[A]\r\na=1\r\nk=v\r\n; about B\r\n[B]\r\n"},
    {"new key in a section without keys", "[ a ]\r\n\r\n[B]\r\n", kA, kK, "v",
     "[ a ]\r\nk=v\r\n\r\n[B]\r\n"},
    {"new key at the end of a file without a final line break", "[A]\r\na=1", kA, kK, "v",
     "[A]\r\na=1\r\nk=v\r\n"},
    {"new key only in the first section of a name", "[A]\r\na=1\r\n[A]\r\nb=2\r\n", kA, kK, "v",
     "[A]\r\na=1\r\nk=v\r\n[A]\r\nb=2\r\n"},
    {"key before any section is not the section's key", "k=1\r\n[A]\r\n", kA, kK, "2",
     "k=1\r\n[A]\r\nk=2\r\n"},
    {"commented-out key is not the key", "[A]\r\n;k=1\r\n", kA, kK, "2", "[A]\r\nk=2\r\n;k=1\r\n"},
    {"new section at the end", "[A]\r\na=1\r\n", "B", kK, "v", "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
    {"new section after a file without a final line break", "[A]\r\na=1", "B", kK, "v",
     "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
    {"new file", std::nullopt, "Settings", "FirstTimeStartup", "1",
     "[Settings]\r\nFirstTimeStartup=1\r\n"},
    {"new file, empty value", std::nullopt, kA, kK, "", "[A]\r\nk=\r\n"},
    {"empty file", "", kA, kK, "v", "[A]\r\nk=v\r\n"},
    {"LF-only file: the line set keeps its break, added lines get CR LF", "[A]\nk=1\nj=2\n", kA,
     "m", "3", "[A]\nk=1\nj=2\nm=3\r\n"},
    {"LF-only file in place", "[A]\nk=1\nj=2\n", kA, kK, "5", "[A]\nk=5\nj=2\n"},
    {"Windows-1252 bytes elsewhere stay, the value is written in the code page",
     "; \x81\x8D\x8F\x90\x9D\xE9\r\n[A]\r\nk=1\r\n", kA, kK, QStringLiteral("\u00E9\u20AC"),
     "; \x81\x8D\x8F\x90\x9D\xE9\r\n[A]\r\nk=\xE9\x80\r\n"},
    {"a value's line break cannot add lines", "[A]\r\nk=1\r\n", kA, kK,
     QStringLiteral("x\r\n[B]\r\nk=2"), "[A]\r\nk=x\r\n"},
    {"a section name with a line break writes nothing", "[A]\r\n", QStringLiteral("A]\r\n[B"), kK,
     "v", "[A]\r\n"},
    {"a key name with a line break writes nothing", std::nullopt, kA, QStringLiteral("k\nj"), "v",
     std::nullopt},
};

// Compares the whole file and not just the value, so a comment or line break altered elsewhere
// fails the row as well. EXPECT_EQ lets the loop go on, and the row's name tells which case
// failed.
TEST_F(IniFile, WriteChangesOnlyTheLineItSets) {
    for (const WriteCase& c : kWriteCases) {
        // Needed for the rows that start without a file: put does nothing for them, and the
        // previous row's file would still be there.
        QFile::remove(file());
        put(c.before);
        WriteINI(file(), c.section, c.key, c.value);
        EXPECT_EQ(contents(), c.after) << c.name;
    }
}

// Looks for Profiles, the topmost missing folder, because a check of the file alone would pass a
// writer that had made part of the path. The read afterwards passes no default and so gets an
// empty string.
TEST_F(IniFile, WriteIntoAMissingFolderCreatesNothing) {
    const QString missing = m_dir.filePath(QStringLiteral("Profiles/Gone/Preferences.ini"));
    WriteINI(missing, kA, kK, QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("Profiles"))));
    EXPECT_EQ(ReadINI(missing, kA, kK), QString());
}

// A folder sits where the file belongs, so it cannot be opened for writing. The check fails for a
// writer that clears the path first and then puts a file there.
TEST_F(IniFile, WriteOverAFolderOfTheSameNameChangesNothing) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Preferences.ini")));
    WriteINI(file(), kA, kK, QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

// The third write spells section and key in lower case and must land on the line of the first one.
// Had it added a second section, the read would stop at the first [Console] and still give
// 16777215.
TEST_F(IniFile, WrittenValueReadsBack) {
    WriteINI(file(), QStringLiteral("Console"), QStringLiteral("BackColor"),
             QStringLiteral("16777215"));
    WriteINI(file(), QStringLiteral("Settings"), QStringLiteral("Lang"),
             QStringLiteral("Fran\u00E7ais"));
    WriteINI(file(), QStringLiteral("console"), QStringLiteral("backcolor"), QStringLiteral("0"));
    EXPECT_EQ(ReadINI(file(), QStringLiteral("Console"), QStringLiteral("BackColor")), "0");
    EXPECT_EQ(ReadINI(file(), QStringLiteral("Settings"), QStringLiteral("Lang")),
              QStringLiteral("Fran\u00E7ais"));
}

struct ReadCase {
    const char* name;
    QByteArray text;
    QString section;
    QString key;
    QString expected;
};

// The fallback passed with each row of the table below. A row that expects it says the key must
// not be found, and the text occurs in none of the files.
const QString kDefault = QStringLiteral("dflt");

// The first long value is 199 x and then 51 y, so one character too many or too few in the result
// shows at once. The quoted one is 252 characters with its quotes: cut first, it would keep the
// opening quote and 198 x, and with the closing quote gone the pair could no longer be stripped.
const ReadCase kReadCases[] = {
    {"plain", "[A]\r\nk=v\r\n", kA, kK, "v"},
    {"250 characters read as the first 199",
     "[A]\r\nk=" + QByteArray(199, 'x') + QByteArray(51, 'y'), kA, kK, QString(199, u'x')},
    {"quotes come off before the cut", "[A]\r\nk=\"" + QByteArray(250, 'x') + "\"\r\n", kA, kK,
     QString(199, u'x')},
    {"names in other letter case", "[SETTINGS]\r\nlang=Deutsch\r\n", "Settings", "Lang", "Deutsch"},
    {"blanks around names and value", "[ A ]\r\n \t k \t= \t v w \t\r\n", kA, kK, "v w"},
    {"blanks around the names asked", "[A]\r\nk=v\r\n", " A ", " k ", "v"},
    {"double quotes", "[A]\r\nk = \" v \"\r\n", kA, kK, " v "},
    {"single quotes", "[A]\r\nk='v'\r\n", kA, kK, "v"},
    {"one pair of quotes only", "[A]\r\nk=\"\"v\"\"\r\n", kA, kK, "\"v\""},
    {"unmatched quotes stay", "[A]\r\nk=\"v'\r\n", kA, kK, "\"v'"},
    {"a lone quote stays", "[A]\r\nk=\"\r\n", kA, kK, "\""},
    {"empty quotes read as empty", "[A]\r\nk=\"\"\r\n", kA, kK, ""},
    {"empty value is not the default", "[A]\r\nk=\r\n", kA, kK, ""},
    {"key line without equals sign", "[A]\r\nk\r\n", kA, kK, ""},
    {"the value is the rest of the line", "[A]\r\nk=a;b=c [d]\r\n", kA, kK, "a;b=c [d]"},
    {"first of two equal keys", "[A]\r\nk=1\r\nK=2\r\n", kA, kK, "1"},
    {"only the first section of a name", "[A]\r\n[B]\r\n[a]\r\nk=1\r\n", kA, kK, kDefault},
    {"missing section", "[B]\r\nk=v\r\n", kA, kK, kDefault},
    {"missing key", "[A]\r\nj=v\r\n", kA, kK, kDefault},
    {"the next section ends the section", "[A]\r\n[B]\r\nk=v\r\n", kA, kK, kDefault},
    {"comment line", "[A]\r\n;k=v\r\n  ; k=w\r\n", kA, kK, kDefault},
    {"key before any section", "k=v\r\n[A]\r\n", kA, kK, kDefault},
    {"LF-only lines", "[A]\nj=1\nk=v\n", kA, kK, "v"},
    {"no final line break", "[A]\r\nk=v", kA, kK, "v"},
    {"Windows-1252", "[A]\r\nk=\x80\x81\xE9\r\n", kA, kK, QStringLiteral("\u20AC\u0081\u00E9")},
};

// The rows follow each other on the same path, so an answer kept from the previous row's file
// would show up here as a wrong value.
TEST_F(IniFile, ReadFindsTheValueAsWindowsDoes) {
    for (const ReadCase& c : kReadCases) {
        QFile::remove(file());
        put(c.text);
        EXPECT_EQ(ReadINI(file(), c.section, c.key, kDefault), c.expected) << c.name;
    }
}

TEST_F(IniFile, ReadOfAMissingFileGivesTheDefault) {
    EXPECT_EQ(ReadINI(file(), kA, kK, kDefault), kDefault);
    EXPECT_EQ(ReadINI(file(), kA, kK), QString());
}

// Settings are read at every datagram and timer tick: an unchanged file is not read again, and
// any change a stat can see is.
TEST_F(IniFile, UnchangedFileIsReadOnce) {
    put("[Console]\r\nColorNames=1\r\n[Messages]\r\nIngameMess=0\r\n");
    // Taken before the first lookup, so the one permitted read falls inside the loop of 300
    // lookups. A key that is missing must be answered from memory too, like the one in other
    // letter case.
    const auto before = platform::IniFileReads();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ReadINI(file(), "Console", "ColorNames"), "1");
        EXPECT_EQ(ReadINI(file(), "messages", "INGAMEMESS"), "0");
        EXPECT_EQ(ReadINI(file(), "Console", "Missing", "def"), "def");
    }
    EXPECT_EQ(platform::IniFileReads() - before, 1u);
}

// Asks twice after each change but allows one file read for both: the change has to be noticed at
// once, and the new content then kept as the old was.
TEST_F(IniFile, ChangedFileIsReadAgainAtTheNextRead) {
    struct Case {
        const char* name;
        // Changes the file from "k=1" to one whose k is 2.
        std::function<void(const QString& file)> change;
    };
    // Sets a whole second with zero nanoseconds, so two files given the same number agree exactly,
    // whatever the clock says.
    const auto setMtime = [](const QString& path, time_t seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    // Truncates a file that is there instead of replacing it, so it keeps its inode. For a new
    // path it creates the file, which the rename case relies on.
    const auto overwrite = [](const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    const Case cases[] = {
        {"grown", [&](const QString& f) { overwrite(f, "[A]\r\nk=2\r\nj=3\r\n"); }},
        // Same size, written in place: only the time tells.
        {"same size, later time",
         [&](const QString& f) {
             overwrite(f, "[A]\r\nk=2\r\n");
             // Old and new text are both 10 bytes long, so the size gives nothing away. The time
             // moves from 1000000000, set before the first read, to this value.
             setMtime(f, 2000000000);
         }},
        // Another file renamed over it with the very same size and time: the inode tells.
        {"replaced by another file",
         [&](const QString& f) {
             // Made while the old file still exists, so the two cannot share an inode, and in the
             // same folder, so the rename stays within one filesystem.
             const QString other = f + ".new";
             overwrite(other, "[A]\r\nk=2\r\n");
             setMtime(other, 1000000000);
             ASSERT_EQ(
                 ::rename(QFile::encodeName(other).constData(), QFile::encodeName(f).constData()),
                 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file());
        put("[A]\r\nk=1\r\n");
        // Has to come before the first read: set later, the time would itself count as a change.
        setMtime(file(), 1000000000);
        ASSERT_EQ(ReadINI(file(), "A", "k"), "1");
        // Taken after the first read, so only reads caused by the change are counted.
        const auto before = platform::IniFileReads();
        c.change(file());
        EXPECT_EQ(ReadINI(file(), "A", "k"), "2");
        EXPECT_EQ(ReadINI(file(), "A", "k"), "2");
        EXPECT_EQ(platform::IniFileReads() - before, 1u);
    }
}

// The first read brings the file into memory, and two writes and two lookups after it must do
// without another. Comparing the bytes on disk as well catches a write that got no further than
// the cache.
TEST_F(IniFile, WriteUpdatesTheCacheAndRemovalIsSeen) {
    put("[A]\r\nk=1\r\n");
    ASSERT_EQ(ReadINI(file(), "A", "k"), "1");
    const auto before = platform::IniFileReads();
    WriteINI(file(), "A", "k", "2");
    WriteINI(file(), "A", "j", "3");
    EXPECT_EQ(ReadINI(file(), "A", "k"), "2");
    EXPECT_EQ(ReadINI(file(), "A", "j"), "3");
    EXPECT_EQ(platform::IniFileReads() - before, 0u);
    EXPECT_EQ(contents(), QByteArray("[A]\r\nk=2\r\nj=3\r\n"));

    // Values kept from the removed file must not answer any more. The file put there next holds 4,
    // a value not used before, so a stale answer cannot pass for it.
    ASSERT_TRUE(QFile::remove(file()));
    EXPECT_EQ(ReadINI(file(), "A", "k", "gone"), "gone");
    put("[A]\r\nk=4\r\n");
    EXPECT_EQ(ReadINI(file(), "A", "k"), "4");
}

// The result is in milliseconds: "65" gives 65000, while "66" is already too large and gives
// nothing. Text that is no whole number gives nothing as well, not 0, so a caller can tell it from
// a stored 0. The twenty-digit row must be refused, not wrapped into range.
TEST(SecondsInterval, StoredSecondsBecomeATimerInterval) {
    struct Case {
        QString stored;
        std::optional<int> interval;
    };
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"5", 5000},
        {"10", 10000},
        {"65", 65000},
        {" 30 ", 30000},
        {"007", 7000},
        {"66", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"-1", std::nullopt},
        {"5 0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SecondsInterval(c.stored), c.interval)
            << '"' << qPrintable(c.stored) << '"';
}

// The rows "2" and "01" rule out a numeric test: neither another nonzero number nor another
// spelling of one switches a flag on.
TEST(IniFlag, OnlyOneIsOn) {
    EXPECT_TRUE(platform::IniFlag(QStringLiteral("1")));
    for (const char* off : {"", "0", "2", "01", "yes", "true"})
        EXPECT_FALSE(platform::IniFlag(QString::fromLatin1(off))) << off;
}

}  // namespace
