// The program itself (the built rez-uvelvane) on an X server of the test's own, with and without
// a notification area: a tray owner of the test's own records the icon asking to dock, whether
// the tray was there before the program or came after it, and the close box hides the main
// window into a tray or minimises it where there is none.

#include "integration/server_process.h"
#include "x11_tray_owner.h"
#include "xvfb.h"

#include "support/temp_program_folder.h"

#include "platform/ini.h"
#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kMainTitle = QStringLiteral("ReZ Uvelvane");

// The program on the display, on a program folder that goes straight to the main window, with
// folders of its own for the instance lock and the secret key, and no session bus whose tray it
// could take instead.
class ProgramOnDisplay {
public:
    explicit ProgramOnDisplay(const QByteArray& display) {
        const QString prefs = m_folder.folder().preferences();
        platform::WriteINI(prefs, "Settings", "Version", "9.1");
        platform::WriteINI(prefs, "Settings", "FirstTimeStartup", "0");
        platform::WriteINI(prefs, "Settings", "DontShowProfilesOnStartup", "1");
        platform::WriteINI(prefs, "Settings", "MainCloseButtonFunction", "1");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(display));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("REZUV_HOME", m_folder.root());
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path());
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_home.filePath("no-bus"));
        m_process =
            std::make_unique<ServerProcess>(QStringLiteral(REZUV_PROGRAM), QStringList(), env);
    }

    qint64 pid() const { return m_process->processId(); }

private:
    TempProgramFolder m_folder;
    QTemporaryDir m_home;
    std::unique_ptr<ServerProcess> m_process;
};

// Real X events, read as they come, until done holds or 20 s have passed (a loaded machine
// starts the program slowly).
bool waitFor(X11TrayOwner& owner, const std::function<bool()>& done) {
    platform::QtClock clock;
    bool timeUp = false;
    const auto deadline = clock.schedule(20000, [&timeUp] { timeUp = true; });
    bool held = false;
    while (!(held = (owner.read(), done())) && !timeUp) {
        // Asking the server about windows may have brought events in that the socket no longer
        // announces.
        if (owner.read() > 0)
            continue;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    clock.cancel(deadline);
    return held;
}

// A dock request from one of the program's windows.
bool askedToDock(const X11TrayOwner& owner, qint64 pid) {
    const auto& docks = owner.dockRequests();
    return std::any_of(docks.begin(), docks.end(),
                       [&](unsigned long window) { return owner.processOf(window) == pid; });
}

struct Rig {
    Xvfb xvfb;
    std::unique_ptr<X11TrayOwner> owner;

    bool up() {
        if (xvfb.display().isEmpty())
            return false;
        owner = std::make_unique<X11TrayOwner>(xvfb.display());
        return owner->open();
    }
};

TEST(X11Tray, TheIconDocksInATrayThereBeforeAndTheCloseBoxHidesIntoIt) {
    Rig rig;
    if (!rig.up())
        GTEST_SKIP() << "no Xvfb to run an X server";
    X11TrayOwner& owner = *rig.owner;
    owner.ownTray();
    ProgramOnDisplay program(rig.xvfb.display());

    ASSERT_TRUE(waitFor(owner, [&] { return askedToDock(owner, program.pid()); }));
    unsigned long main = 0;
    ASSERT_TRUE(
        waitFor(owner, [&] { return (main = owner.shownWindow(program.pid(), kMainTitle)); }));
    owner.close(main);
    EXPECT_TRUE(waitFor(owner, [&] { return !owner.shown(main); }));
    EXPECT_TRUE(owner.minimiseRequests().empty());
}

TEST(X11Tray, WithoutATrayTheCloseBoxMinimisesAndATrayThatComesLaterTakesTheIcon) {
    Rig rig;
    if (!rig.up())
        GTEST_SKIP() << "no Xvfb to run an X server";
    X11TrayOwner& owner = *rig.owner;
    ProgramOnDisplay program(rig.xvfb.display());

    unsigned long main = 0;
    ASSERT_TRUE(
        waitFor(owner, [&] { return (main = owner.shownWindow(program.pid(), kMainTitle)); }));
    owner.close(main);
    const auto minimised = [&] {
        const auto& asked = owner.minimiseRequests();
        return std::find(asked.begin(), asked.end(), main) != asked.end();
    };
    ASSERT_TRUE(waitFor(owner, minimised));
    EXPECT_TRUE(owner.dockRequests().empty());

    // A panel started after the program.
    owner.ownTray();
    EXPECT_TRUE(waitFor(owner, [&] { return askedToDock(owner, program.pid()); }));
}

}  // namespace
