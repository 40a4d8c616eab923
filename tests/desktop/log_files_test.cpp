// The logger's files: the periods and names it takes, the snapshot's bytes and the list of logs.
#include "desktop_rig.h"

#include "base/transport/console_buffer.h"
#include "desktop/log/console_log.h"
#include "platform/file_replace.h"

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

// Each snapshot leaves the log as a whole rewrite after the same lines leaves it; the file is
// written in place (the same inode) only while it is the one last written and the console only
// grew.
TEST(LogFiles, ASnapshotAppendsWhatTheConsoleGainedOrRewritesTheLog) {
    SimWorld world;
    const QString path = world.services.folder.path(QStringLiteral("Logs/Console/log1.log"));
    const QString other = world.services.folder.path(QStringLiteral("Logs/Console/log2.log"));
    const QString whole = world.services.folder.path(QStringLiteral("Logs/Console/whole.log"));
    // A console whose bound keeps its newest twelve lines.
    core::ConsoleBuffer console(core::ConsoleBuffer::Bounds{0, 12, 0});
    desktop::ConsoleLog log;
    const auto setFileTime = [](const QString& file, int seconds) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds),
                                  QFileDevice::FileModificationTime));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        bool inPlace;
        QString to;
    };
    const Step steps[] = {
        {"the first snapshot", [&] { console.append(u"\r\n---\r\n[12:00:00] status\r\n---"); },
         false, path},
        {"a reply", [&] { console.appendReply(u"map: mp_crash\r\nnum score ping\r\n"); }, true,
         path},
        {"a row cut between datagrams", [&] { console.appendReply(u"  0   5  48 Play"); }, true,
         path},
        {"its rest", [&] { console.appendReply(u"er\u00e9 \u20ac\r\n"); }, true, path},
        {"nothing new", [] {}, true, path},
        {"a file written under it", [&] { ASSERT_TRUE(platform::ReplaceFile(path, "x\r\n")); },
         false, path},
        {"a file of the same size touched",
         [&] {
             console.append(u"more");
             setFileTime(path, 1);
         },
         false, path},
        {"the bound dropping the oldest lines",
         [&] { console.appendReply(u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"); }, false, path},
        {"the last line growing at the bound", [&] { console.append(u"g"); }, true, path},
        {"the console cleared", [&] { console.clear(); }, false, path},
        {"and written to", [&] { console.append(u"after the clear\r\n"); }, true, path},
        {"another log", [] {}, false, other},
        {"the first log again", [&] { console.append(u"x"); }, false, path},
        {"the file gone", [&] { QFile::remove(path); }, false, path},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const std::optional<platform::FileIdentity> before = platform::IdentityOf(step.to);
        ASSERT_TRUE(log.write(step.to, console.store()));
        ASSERT_TRUE(desktop::WriteConsoleLog(whole, console.store().ansiText("\r\n")));
        EXPECT_EQ(fileBytes(step.to), fileBytes(whole));
        const std::optional<platform::FileIdentity> after = platform::IdentityOf(step.to);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(before && before->inode == after->inode, step.inPlace);
    }
    EXPECT_TRUE(fileBytes(path).endsWith("x\r\n"));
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
