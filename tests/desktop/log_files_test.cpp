// The logger's files: the periods and names it takes, the snapshot's bytes and the list of logs.
#include "desktop_rig.h"

#include "desktop/log/console_log.h"

#include <QDir>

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
