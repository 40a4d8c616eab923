// The logger's files: the periods and names it takes, the snapshot's bytes and the list of logs.
#include "desktop_rig.h"

#include "base/transport/console_buffer.h"
#include "desktop/log/console_log.h"
#include "platform/file_replace.h"
#include "support/killed_during.h"

#include <QDateTime>
#include <QDir>

#include <functional>

namespace {

TEST(LogFiles, PeriodsAreWholeSecondsFromOneToADay) {
    const struct {
        const char* text;
        std::optional<int> seconds;
    } rows[] = {
        {"1", 1},      {"60", 60},     {"007", 7},   {"86400", 86400}, {"0", {}},  {"86401", {}},
        {"99999", {}}, {"123456", {}}, {"", {}},     {"-1", {}},       {"+5", {}}, {"1.5", {}},
        {"5 ", {}},    {"1e3", {}},    {"0x10", {}}, {"\u0665", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(desktop::ParseLogSeconds(QString::fromUtf8(row.text)), row.seconds) << row.text;
}

TEST(LogFiles, ANameIsAPlainFileName) {
    for (const char* name : {"log1", "Commands", "my log", "log.2026", "-x"})
        EXPECT_TRUE(desktop::IsPlainLogName(QLatin1String(name))) << name;
    for (const char* name : {"", "..", "../Preferences", "..\\Preferences", "a/b", "a\\b",
                             "/etc/passwd", "x..", "a\tb", "a\nb"})
        EXPECT_FALSE(desktop::IsPlainLogName(QLatin1String(name))) << name;
}

TEST(LogFiles, TheSnapshotReplacesTheFileInWindows1252WithCrLf) {
    SimWorld world;
    const QString path = world.services.folder.path(QStringLiteral("Logs/Console/log1.log"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'z'));
    }
    ASSERT_TRUE(
        desktop::WriteConsoleLog(path, QStringLiteral("caf\u00e9 \u20ac\nline two\r\nend")));
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("caf\xe9 \x80\r\nline two\r\nend\r\n"));

    // A missing folder: false, and nothing made.
    const QString nowhere = world.services.folder.path(QStringLiteral("Logs/Gone/log1.log"));
    EXPECT_FALSE(desktop::WriteConsoleLog(nowhere, QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(nowhere));
}

QByteArray fileBytes(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Each snapshot leaves the log as a whole rewrite of every line shown since the log was last
// written whole: a console with no bound, given the same text, stands for that. The file is
// written in place (the same inode) only while it is the one last written and the console still
// holds all it gained since, also while its bound drops its oldest lines.
TEST(LogFiles, ASnapshotAddsWhatTheConsoleGainedOrRewritesTheLog) {
    SimWorld world;
    const QString path = world.services.folder.path(QStringLiteral("Logs/Console/log1.log"));
    const QString other = world.services.folder.path(QStringLiteral("Logs/Console/log2.log"));
    const QString whole = world.services.folder.path(QStringLiteral("Logs/Console/whole.log"));
    // A console whose bound keeps its newest twelve lines, and every line it was given.
    base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, 12, 0});
    base::ConsoleBuffer unbounded;
    desktop::ConsoleLog log;
    const auto setFileTime = [](const QString& file, int seconds) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds),
                                  QFileDevice::FileModificationTime));
    };
    const auto nothing = [] {};
    struct Step {
        const char* name;
        std::function<void(base::ConsoleBuffer&)> shown;
        std::function<void()> onDisk;
        bool kept;  // the log keeps what it held, and gains what the console gained
        QString to;
    };
    const Step steps[] = {
        {"the first snapshot", [](auto& c) { c.append(u"\r\n---\r\n[12:00:00] status\r\n---"); },
         nothing, false, path},
        {"a reply", [](auto& c) { c.appendReply(u"map: mp_crash\r\nnum score ping\r\n"); }, nothing,
         true, path},
        {"a row cut between datagrams", [](auto& c) { c.appendReply(u"  0   5  48 Play"); },
         nothing, true, path},
        {"its rest", [](auto& c) { c.appendReply(u"er\u00e9 \u20ac\r\n"); }, nothing, true, path},
        {"nothing new", [](auto&) {}, nothing, true, path},
        {"a file written under it", [](auto&) {},
         [&] { ASSERT_TRUE(platform::ReplaceFile(path, "x\r\n")); }, false, path},
        {"a file of the same size touched", [](auto& c) { c.append(u"more"); },
         [&] { setFileTime(path, 1); }, false, path},
        {"the bound dropping the oldest lines",
         [](auto& c) { c.appendReply(u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"); }, nothing, true, path},
        {"the last line growing at the bound", [](auto& c) { c.append(u"g"); }, nothing, true,
         path},
        {"and the bound dropping more", [](auto& c) { c.appendReply(u"h\r\ni\r\nj"); }, nothing,
         true, path},
        {"more lines than the bound keeps, none of them written",
         [](auto& c) {
             for (int i = 0; i < 13; ++i)
                 c.append(QStringLiteral("\r\n%1").arg(i));
         },
         nothing, false, path},
        {"the console cleared", [](auto& c) { c.clear(); }, nothing, false, path},
        {"and written to", [](auto& c) { c.append(u"after the clear\r\n"); }, nothing, true, path},
        {"a new text", [](auto& c) { c.setText(u"new"); }, nothing, false, path},
        {"another log", [](auto&) {}, nothing, false, other},
        {"the first log again", [](auto& c) { c.append(u"x"); }, nothing, false, path},
        {"the file gone", [](auto&) {}, [&] { QFile::remove(path); }, false, path},
    };
    qint64 wholeFrom = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.shown(console);
        step.shown(unbounded);
        step.onDisk();
        const std::optional<platform::FileIdentity> before = platform::IdentityOf(step.to);
        ASSERT_TRUE(log.write(step.to, console.store()));
        if (!step.kept)
            wholeFrom = console.store().firstPosition();
        ASSERT_TRUE(desktop::WriteConsoleLog(
            whole, unbounded.store().ansiMid(wholeFrom, unbounded.store().endPosition(), "\r\n")));
        EXPECT_EQ(fileBytes(step.to), fileBytes(whole));
        // Every snapshot is a replacement, so that a kill never cuts the log inside a line.
        const std::optional<platform::FileIdentity> after = platform::IdentityOf(step.to);
        ASSERT_TRUE(after.has_value());
        EXPECT_FALSE(before && before->inode == after->inode);
    }
    EXPECT_TRUE(fileBytes(path).endsWith("x\r\n"));
}

// A kill at any step of a snapshot, what the console gained added or the console written whole,
// leaves the old log or the new one, so the log always ends on a whole line.
TEST(LogFiles, AKillAtAnyStepOfASnapshotLeavesTheOldLogOrTheNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    const QString expected = dir.filePath(QStringLiteral("expected.log"));
    const auto lines = [](base::ConsoleBuffer& console, int from, int count) {
        for (int i = from; i < from + count; ++i)
            console.appendReply(QStringLiteral("%1   5  48 Player%1 10.0.0.1:28960\r\n").arg(i));
    };
    const qint64 oldSize = [&] {
        base::ConsoleBuffer console;
        lines(console, 0, 100);
        desktop::ConsoleLog().write(path, console.store());
        return qint64(fileBytes(path).size());
    }();
    QFile::remove(path);
    for (const bool gained : {true, false}) {
        SCOPED_TRACE(gained ? "what the console gained" : "the console written whole");
        std::vector<killtest::KillPoint> points(std::begin(killtest::kAfterEachStep),
                                                std::end(killtest::kAfterEachStep));
        // In the old lines, at their last line end, and inside the new ones.
        for (const qint64 at : {qint64(0), qint64(1), oldSize / 2, oldSize - 3, oldSize - 2,
                                oldSize + 10, oldSize + 700})
            points.push_back({"at a byte", std::nullopt, at});
        for (const killtest::KillPoint& point : points) {
            SCOPED_TRACE(point.name);
            SCOPED_TRACE(point.atByte);
            base::ConsoleBuffer console;
            lines(console, 0, 100);
            desktop::ConsoleLog log;
            ASSERT_TRUE(log.write(path, console.store()));
            const QByteArray before = fileBytes(path);
            lines(console, 100, 50);
            if (!gained)
                log = desktop::ConsoleLog();
            EXPECT_TRUE(killtest::KilledDuring([&] { log.write(path, console.store()); }, point));
            const QByteArray after = fileBytes(path);
            ASSERT_TRUE(desktop::WriteConsoleLog(
                expected, console.store().ansiMid(console.store().firstPosition(),
                                                  console.store().endPosition(), "\r\n")));
            EXPECT_TRUE(after == before || after == fileBytes(expected))
                << after.size() << " bytes, the old log has " << before.size();
            if (point.afterStep == platform::ReplaceStep::Renamed) {
                EXPECT_EQ(after, fileBytes(expected));
            }
            // The next start removes what the kill left beside the log.
            platform::RemoveStaleReplacements(dir.path(),
                                              QDateTime::currentDateTime().addSecs(3600));
            QFile::remove(path);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("expected.log")});
}

// Written whole, the text goes to the file in pieces as the console keeps it: across the
// store's chunks and the pieces, and from a first line that the bound left inside a chunk, the
// file holds the bytes of the text built in one array.
TEST(LogFiles, AWholeWriteInPiecesHoldsTheTextBuiltWhole) {
    SimWorld world;
    const QString path = world.services.folder.path(QStringLiteral("Logs/Console/log1.log"));
    const QString built = world.services.folder.path(QStringLiteral("Logs/Console/built.log"));
    struct Case {
        const char* name;
        qint64 bound;
    } cases[] = {{"the whole console", 0}, {"at its bound", 70'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, c.bound, 0});
        for (int i = 0; i < 100'000; ++i)
            console.appendReply(
                QStringLiteral("row %1 caf\u00e9 \u20ac%2\r\n").arg(i).arg(QString(i % 97, u'x')));
        console.append(u"last line without its end");
        // More than two pieces of the write.
        ASSERT_GT(console.store().length(), 2 << 20);
        desktop::ConsoleLog log;
        ASSERT_TRUE(log.write(path, console.store()));
        ASSERT_TRUE(desktop::WriteConsoleLog(built, console.store().ansiText("\r\n")));
        const QByteArray bytes = fileBytes(path);
        EXPECT_EQ(bytes.size(), fileBytes(built).size());
        EXPECT_TRUE(bytes == fileBytes(built));
    }
}

TEST(LogFiles, ListsTheLogFilesByNameWithoutTheirEnding) {
    SimWorld world;
    const QString folder = desktop::ConsoleLogFolder(world.services.folder);
    for (const char* file : {"b.log", "Commands.log", "a.log.txt", "c.LOG", "d.log"}) {
        QFile out(folder + u'/' + QLatin1String(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.log")));
    EXPECT_EQ(desktop::ListConsoleLogs(folder), QStringList({"Commands", "b", "d"}));
    EXPECT_TRUE(desktop::ListConsoleLogs(folder + QStringLiteral("/missing")).isEmpty());
}

}  // namespace
