// The logger's files: the periods and names it takes, the snapshot's bytes and the list of logs.
#include "desktop_rig.h"

#include "base/transport/console_buffer.h"
#include "desktop/log/console_log.h"
#include "platform/file_replace.h"
#include "platform/sim_clock.h"
#include "platform/sim_file_writer.h"
#include "support/killed_during.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// What WriteConsoleLog writes of the console's text as it stands.
QByteArray AsLog(const base::ConsoleBuffer& console) {
    return console.store().ansiText("\r\n") + "\r\n";
}

// A console logger on a writer of virtual time, each write done when the test lets it.
struct LogRig {
    platform::SimClock clock;
    platform::SimFileWriter files{clock};
    std::vector<std::pair<QString, bool>> told;
    desktop::ConsoleLog log{files,
                            [this](const QString& path, bool ok) { told.emplace_back(path, ok); }};

    // A snapshot, written to the end.
    void snapshot(const QString& path, const base::ConsoleBuffer& console) {
        log.write(path, console.store());
        files.finish();
    }
};

// Every snapshot leaves the log holding the console's text as it stood, also once the bound
// drops the console's oldest lines. Where the file is still the one last written and the
// console still holds the start of that snapshot's text, the old log's lines are kept (copied
// by the kernel) and only what the console gained is written; otherwise the log is written
// whole. Either way the file is replaced, never written in place.
TEST(LogFiles, ASnapshotHoldsTheConsolesTextKeepingWhatTheOldLogHeld) {
    LogRig rig;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    const QString other = dir.filePath(QStringLiteral("log2.log"));
    // A console whose bound keeps its newest twelve lines.
    base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, 12, 0});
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
        bool kept;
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
        {"every line the last snapshot held dropped but the last one, which grew",
         [](auto& c) {
             for (int i = 0; i < 11; ++i)
                 c.append(QStringLiteral("k%1\r\n").arg(i));
         },
         nothing, true, path},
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
    qint64 lastEnd = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.shown(console);
        step.onDisk();
        const std::optional<platform::FileIdentity> before = platform::IdentityOf(step.to);
        rig.snapshot(step.to, console);
        ASSERT_FALSE(rig.files.written().empty());
        const platform::Replaced& result = rig.files.written().back();
        ASSERT_TRUE(result.written);
        EXPECT_EQ(fileBytes(step.to), AsLog(console));
        EXPECT_EQ(result.kept, step.kept);
        // Kept, the program wrote only what the console gained since the last snapshot (the
        // last of the old lines continued) and the kernel copied the rest.
        const base::LineStore& store = console.store();
        EXPECT_EQ(result.bytesHanded,
                  step.kept ? store.ansiMid(lastEnd, store.endPosition(), "\r\n").size() + 2
                            : AsLog(console).size());
        lastEnd = store.endPosition();
        // Every snapshot is a replacement, so that a kill never cuts the log inside a line.
        const std::optional<platform::FileIdentity> after = platform::IdentityOf(step.to);
        ASSERT_TRUE(after.has_value());
        EXPECT_FALSE(before && before->inode == after->inode);
        ASSERT_FALSE(rig.told.empty());
        EXPECT_EQ(rig.told.back(), std::make_pair(step.to, true));
        rig.told.clear();
    }
}

// The writer takes its time: the snapshot is the console as it stood when taken, whatever the
// console does meanwhile (lines added, the oldest dropped by the bound, the console emptied).
// One snapshot is written at a time; of those taken meanwhile the newest waits and the others
// are passed over, since each replaces the log whole. The log going hands the waiting one over.
TEST(LogFiles, TheSnapshotIsTheConsoleAsItStoodAndTheNewestWaitsForTheWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    for (const bool logGoes : {false, true}) {
        SCOPED_TRACE(logGoes ? "the log goes during the write" : "the log stays");
        platform::SimClock clock;
        platform::SimFileWriter files(clock);
        files.setWriteMs(1000);
        std::vector<bool> told;
        auto log = std::make_unique<desktop::ConsoleLog>(
            files, [&told](const QString&, bool ok) { told.push_back(ok); });
        base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, 5, 0});
        for (int i = 0; i < 5; ++i)
            console.append(QStringLiteral("first %1\r\n").arg(i));
        const QByteArray first = AsLog(console);
        log->write(path, console.store());
        EXPECT_TRUE(log->writing());
        console.append(u"second\r\n");
        log->write(path, console.store());
        console.append(u"third\r\n");
        const QByteArray third = AsLog(console);
        log->write(path, console.store());
        console.append(u"not in any snapshot\r\n");
        console.append(u"nor this\r\n");
        EXPECT_TRUE(fileBytes(path).isNull()) << "written on the caller's time";
        EXPECT_EQ(files.pending(), 1u);
        if (logGoes)
            log.reset();

        clock.advance(1000);
        EXPECT_EQ(fileBytes(path), first);
        console.clear();
        clock.advance(1000);
        EXPECT_EQ(fileBytes(path), third);
        EXPECT_EQ(files.written().size(), 2u);
        EXPECT_EQ(files.pending(), 0u);
        EXPECT_EQ(told, (logGoes ? std::vector<bool>() : std::vector<bool>{true, true}));
        if (log) {
            EXPECT_FALSE(log->writing());
        }
        QFile::remove(path);
    }
}

// A kill at any step of a snapshot, the old log kept (below the bound and at it) or the console
// written whole, leaves the old log or the new one, so the log always ends on a whole line.
TEST(LogFiles, AKillAtAnyStepOfASnapshotLeavesTheOldLogOrTheNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
    const auto lines = [](base::ConsoleBuffer& console, int from, int count) {
        for (int i = from; i < from + count; ++i)
            console.appendReply(QStringLiteral("%1   5  48 Player%1 10.0.0.1:28960\r\n").arg(i));
    };
    const struct Case {
        const char* name;
        qint64 bound;
        bool kept;
    } cases[] = {
        {"what the console gained added to the old log", 0, true},
        {"at the bound, the dropped lines left out", 120, true},
        {"the console written whole", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old log of 100 lines, then 50 more; unkilled, the case is what it says.
        const auto snapshots = [&](LogRig& rig, base::ConsoleBuffer& console,
                                   const std::function<void()>& second) {
            lines(console, 0, 100);
            rig.snapshot(path, console);
            lines(console, 100, 50);
            ASSERT_EQ(console.store().droppedLines() > 0, c.bound > 0);
            second();
        };
        qint64 newSize = 0;
        qint64 keptBytes = 0;
        {
            LogRig rig;
            base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, c.bound, 0});
            snapshots(rig, console, [&] {
                if (c.kept)
                    rig.snapshot(path, console);
                else
                    LogRig().snapshot(path, console);
            });
            if (c.kept) {
                EXPECT_TRUE(rig.files.written().back().kept);
                keptBytes = AsLog(console).size() - rig.files.written().back().bytesHanded;
            }
            newSize = AsLog(console).size();
            EXPECT_EQ(fileBytes(path), AsLog(console));
            QFile::remove(path);
        }
        std::vector<killtest::KillPoint> points(std::begin(killtest::kAfterEachStep),
                                                std::end(killtest::kAfterEachStep));
        // In the lines the new log keeps, at their end, and inside the new ones.
        for (const qint64 at : {qint64(0), qint64(1), keptBytes / 2, keptBytes - 1, keptBytes,
                                keptBytes + 10, newSize - 1}) {
            if (at >= 0)
                points.push_back({"at a byte", std::nullopt, at});
        }
        for (const killtest::KillPoint& point : points) {
            SCOPED_TRACE(point.name);
            SCOPED_TRACE(point.atByte);
            LogRig rig;
            base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, c.bound, 0});
            QByteArray before;
            snapshots(rig, console, [&] {
                before = fileBytes(path);
                EXPECT_TRUE(killtest::KilledDuring(
                    [&] {
                        if (c.kept)
                            rig.snapshot(path, console);
                        else
                            LogRig().snapshot(path, console);
                    },
                    point));
            });
            const QByteArray after = fileBytes(path);
            EXPECT_TRUE(after == before || after == AsLog(console))
                << after.size() << " bytes, the old log has " << before.size();
            if (point.afterStep == platform::ReplaceStep::Renamed) {
                EXPECT_EQ(after, AsLog(console));
            }
            // The next start removes what the kill left beside the log.
            platform::RemoveStaleReplacements(dir.path(),
                                              QDateTime::currentDateTime().addSecs(3600));
            QFile::remove(path);
        }
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Written whole, the text goes to the file in pieces as the console keeps it: across the
// store's chunks and the pieces, and from a first line that the bound left inside a chunk, the
// file holds the bytes of the text built in one array.
TEST(LogFiles, AWholeWriteInPiecesHoldsTheTextBuiltWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log1.log"));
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
        LogRig rig;
        rig.snapshot(path, console);
        const QByteArray bytes = fileBytes(path);
        EXPECT_EQ(bytes.size(), AsLog(console).size());
        EXPECT_TRUE(bytes == AsLog(console));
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
