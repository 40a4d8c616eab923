// The built program ends on a logout's or a service stop's signal through its own shutdown, as
// File > Exit ends it: its window size kept, its normal exit status, not a death by the signal.

#include "support/temp_program_folder.h"

#include "platform/ini.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>

namespace {

// The built program on a folder and a home of the test's own, offscreen, with no session bus.
void StartProgram(QProcess& program, const QString& folder, const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("REZUV_HOME", folder);
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    program.start(QStringLiteral(REZUV_PROGRAM), {});
}

void ExpectEndedOnItsOwn(QProcess& program) {
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(StopSignalProgram, SigtermEndsTheProgramThroughItsShutdown) {
    TempProgramFolder folder;
    QTemporaryDir home;
    const QString prefs = folder.folder().preferences();
    // The main window's load writes the version back as 9.1: the sign that it is up.
    platform::WriteINI(prefs, "Settings", "Version", "9.2");
    platform::WriteINI(prefs, "Settings", "FirstTimeStartup", "0");
    platform::WriteINI(prefs, "Settings", "DontShowProfilesOnStartup", "1");
    platform::WriteINI(prefs, "Settings", "CheckForUpdate", "0");
    platform::WriteINI(prefs, "Settings", "mWidth", "");

    QProcess program;
    StartProgram(program, folder.root(), home);
    ASSERT_TRUE(program.waitForStarted(10000));

    // A loaded machine starts the program slowly.
    QElapsedTimer elapsed;
    elapsed.start();
    while (platform::ReadINI(prefs, "Settings", "Version") != "9.1" && elapsed.elapsed() < 30000)
        ASSERT_FALSE(program.waitForFinished(50)) << program.readAll().toStdString();
    ASSERT_EQ(platform::ReadINI(prefs, "Settings", "Version"), "9.1");

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ExpectEndedOnItsOwn(program);
    // Written by the shutdown alone.
    EXPECT_FALSE(platform::ReadINI(prefs, "Settings", "mWidth").isEmpty());
}

// A first start: the signal comes while the first windows load, before the event loop runs, and
// still ends the program.
TEST(StopSignalProgram, SigtermWhileTheFirstWindowsLoadEndsTheProgram) {
    QTemporaryDir folder;
    QTemporaryDir home;
    QProcess program;
    StartProgram(program, folder.path(), home);
    ASSERT_TRUE(program.waitForStarted(10000));
    // The folder is seeded before the first window loads.
    const QString prefs = QDir(folder.path()).filePath("Preferences.ini");
    QElapsedTimer elapsed;
    elapsed.start();
    while (!QFileInfo::exists(prefs) && elapsed.elapsed() < 30000)
        ASSERT_FALSE(program.waitForFinished(20)) << program.readAll().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ExpectEndedOnItsOwn(program);
}

}  // namespace
