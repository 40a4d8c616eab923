/*
 * Puts the simulated services behind the main window and drives the window as an admin would, by
 * its fields and its Connect button, on virtual time. MainWindowWorld reaches the window through
 * main(), which a derived rig supplies, so the window must be loaded before fill(), connect() or
 * ended() is called. A connect runs in steps on the window's timer, and runToEnd() moves the clock
 * until that timer has stopped and the window is enabled again. The settings helpers work on the
 * files themselves, beside the window. MainWindowRig registers a factory for the window, and
 * load() shows it.
 */
#include "support/main_window_rig.h"

#include "base/program_identity.h"
#include "support/fake_tray_menu.h"

#include "core/main/main_status_bar.h"
#include "platform/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Returns straight after erase(), which invalidates the iterator. A pid that is not listed changes
// nothing and is not recorded in terminated.
bool FakeOwnProcesses::terminate(qint64 pid) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->pid == pid) {
            entries.erase(it);
            terminated.push_back(pid);
            return true;
        }
    }
    return false;
}

// The services get the addresses of this object's own members and of its ProgramStores base, so
// they are valid as long as the rig lives and a copy would point into the original.
MainWindowWorld::MainWindowWorld() {
    world.services.tray = &tray;
    world.services.process = &launcher;
    world.services.children = &children;
    world.services.uconClient =
        QStringLiteral("/opt/rez-uvelvane/libexec/") + QLatin1String(base::kUconClientName);
    world.services.http = &http;
    world.services.echo = &echo;
    world.services.keys = &keys;
    world.services.secrets = &secrets;
    world.services.instance = &lock;
    // Quitting ends nothing here: it is counted, and a second quit overwrites the time of the
    // first.
    world.services.quit = [this] {
        ++quits;
        quitAtMs = world.clock.nowMs();
    };
}

simserver::SimGameServer& MainWindowWorld::addServer(simserver::Game game, const QString& password,
                                                     quint16 port) {
    return world.addServer(game, password, QStringLiteral("127.0.0.1"), port);
}

void MainWindowWorld::fill(const QString& ip, const QString& port, const QString& rcon,
                           const QString& name) {
    core::frmMain& window = *main();
    window.txtServerIP->setText(ip);
    window.txtServerPORT->setText(port);
    window.txtServerRCON->setText(rcon);
    window.txtServerNAME->setText(name);
}

// Both parts are needed, as the window may be enabled while steps are still due. It also holds
// when no sequence was started.
bool MainWindowWorld::ended() const {
    return main()->isEnabled() && !main()->tmrConnectProcess.enabled();
}

std::int64_t MainWindowWorld::runToEnd() {
    const std::int64_t start = world.clock.nowMs();
    // The outcome of runUntil is dropped, so a sequence that hits the 20000 ms bound is told from
    // a finished one by asking ended() afterwards, as fillAndConnect() does.
    world.clock.runUntil([this] { return ended(); }, 20000);
    return world.clock.nowMs() - start;
}

std::int64_t MainWindowWorld::connect() {
    main()->cmdConnect->click();
    return runToEnd();
}

bool MainWindowWorld::fillAndConnect() {
    fill();
    connect();
    return ended();
}

simserver::SimGameServer& MainWindowWorld::openAsConnected(simserver::Game game,
                                                           const QString& gamePassword) {
    simserver::SimGameServer& server = addServer(game);
    server.setCvar(QStringLiteral("g_password"), gamePassword);
    fill();
    core::frmMain& window = *main();
    // kPort is also addServer()'s default port, so the channel leads to the server just added.
    window.UDPClient->open(QStringLiteral("127.0.0.1"), kPort);
    window.setGameTag(simserver::gameTag(game));
    window.sb1->setPanelTag(2, gamePassword);
    return server;
}

bool MainWindowWorld::channelOpen() const {
    // With no window loaded this is false and does not dereference null.
    return main() && main()->UDPClient->state() == platform::UdpChannel::State::Open;
}

void MainWindowWorld::setPref(const QString& section, const QString& key, const QString& value) {
    world.setPref(section, key, value);
}

// The section matters for writing alone; removal goes by the key.
void MainWindowWorld::setOrRemovePref(const QString& section, const QString& key,
                                      const std::optional<QString>& value) {
    if (value)
        setPref(section, key, *value);
    else
        removePref(key);
}

// Drops each line that starts with the key and an equals sign, in whichever section it stands. The
// match is case-sensitive and allows no space before the sign.
void MainWindowWorld::removePref(const QString& key) {
    QFile file(world.prefs());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    // The same QFile is opened again below for writing, which fails on a file that is still open.
    file.close();
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key.toLatin1() + '='))
            out += line + '\n';
    }
    // split() yields one piece more than there are newlines, and each kept piece got a newline, so
    // one is surplus. Removing a from "a=1\nb=2\n" leaves the pieces "b=2" and "", which give
    // "b=2\n\n", and the chop restores "b=2\n".
    out.chop(1);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(out);
}

QString MainWindowWorld::pref(const QString& section, const QString& key) const {
    return platform::ReadINI(world.prefs(), section, key);
}

void MainWindowWorld::writeFile(const QString& relative, const QByteArray& content) {
    const QString path = world.services.folder.path(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves this helper, not the calling test, which runs on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void MainWindowWorld::writeLanguage(const QString& language, const QByteArray& content) {
    const QString path = world.services.folder.languageFile(language);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

MainWindowRig::MainWindowRig() {
    neighbours.ownProcesses = &processes;
    neighbours.trayMenu = [this](core::frmMain&) -> std::unique_ptr<core::TrayMenu> {
        return std::make_unique<FakeTrayMenu>(&tray);
    };
    // The factory reads neighbours when the window is made, so a case can still change them
    // between building the rig and calling load().
    forms.registerForm(QLatin1String(core::frmMain::kName),
                       [this](platform::Services& s, ui::Forms& f) -> ui::Form* {
                           return new core::frmMain(s, f, neighbours);
                       });
}

core::frmMain& MainWindowRig::load() {
    forms.show(QLatin1String(core::frmMain::kName));
    return *main();
}

core::frmMain* MainWindowRig::main() const {
    return forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
}
