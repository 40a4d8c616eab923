#pragma once
// The main window on the simulated world, built one way for every suite that needs it: the world
// with the tray, processes, HTTP, global keys, secret store and instance lock of tests wired in
// and a quit that only counts; the four fields filled, Connect clicked and the sequence run to its
// end. MainWindowRig registers the main window itself, with the neighbours a case chooses, and a
// suite attaches the parts it tests; the road tests' ProgramRig takes the main window of the
// program as main.cpp wires it.

#include "support/program_stores.h"
#include "support/sim_ucon_client.h"
#include "support/sim_world.h"

#include "core/main/frm_main.h"
#include "core/services/neighbours.h"
#include "core/services/own_processes.h"
#include "platform/fake_global_keys.h"
#include "platform/recording_process_launcher.h"
#include "platform/sim_child_processes.h"
#include "platform/sim_echo.h"
#include "platform/sim_http.h"
#include "platform/sim_tray.h"
#include "ui/console_box.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Children a test says this copy started; ending one takes it off the list.
class FakeOwnProcesses : public core::OwnProcesses {
public:
    std::vector<Entry> running() const override { return entries; }
    bool terminate(qint64 pid) override;

    std::vector<Entry> entries;
    std::vector<qint64> terminated;
};

class MainWindowWorld : public ProgramStores {
public:
    static constexpr quint16 kPort = 28960;

    MainWindowWorld();
    virtual ~MainWindowWorld() = default;
    MainWindowWorld(const MainWindowWorld&) = delete;
    MainWindowWorld& operator=(const MainWindowWorld&) = delete;

    // The loaded main window, or null.
    virtual core::frmMain* main() const = 0;

    // A simulated server of game on 127.0.0.1.
    simserver::SimGameServer& addServer(simserver::Game game,
                                        const QString& password = QStringLiteral("pw"),
                                        quint16 port = kPort);

    // The four fields, as the admin types them.
    void fill(const QString& ip = QStringLiteral("127.0.0.1"),
              const QString& port = QString::number(kPort),
              const QString& rcon = QStringLiteral("pw"),
              const QString& name = QStringLiteral("Admin"));
    // The sequence has run its last step: the window takes input again, the step timer is off.
    bool ended() const;
    // Runs the sequence an action started to its end (20 s of virtual time at the most); the
    // virtual ms it took.
    std::int64_t runToEnd();
    // Clicks Connect and runs the sequence to its end; the virtual ms it took.
    std::int64_t connect();
    // The four fields filled and Connect run; false when the sequence did not end in time.
    bool fillAndConnect();
    // The window as the connect sequence leaves it with a server of game, without running it:
    // fields filled, the channel open, GameTag set, and panel 2's Tag holding a private server's
    // game password.
    simserver::SimGameServer& openAsConnected(simserver::Game game = simserver::Game::CoD4,
                                              const QString& gamePassword = QString());
    bool channelOpen() const;

    // Preferences.ini and the files below the program folder.
    void setPref(const QString& section, const QString& key, const QString& value);
    // A value written, or with none the key removed.
    void setOrRemovePref(const QString& section, const QString& key,
                         const std::optional<QString>& value);
    // A key removed, as in a settings file that never had it (the shipped file names each key
    // once).
    void removePref(const QString& key);
    QString pref(const QString& section, const QString& key) const;
    // A file below the program folder, its folder made when missing.
    void writeFile(const QString& relative, const QByteArray& content);
    void writeLanguage(const QString& language, const QByteArray& content);

    SimWorld world;
    platform::SimTray tray;
    FakeOwnProcesses processes;
    platform::RecordingProcessLauncher launcher;
    platform::SimHttp http{world.clock};
    platform::SimEchoService echo{world.clock};
    platform::FakeGlobalKeys keys;
    // The children the program starts: our UCON client among them runs on the network.
    platform::SimChildProcesses children;
    SimUconClients uconClients{world.network, children, world.routes};
    int quits = 0;
    std::int64_t quitAtMs = -1;
};

class MainWindowRig : public MainWindowWorld {
public:
    // Registers the main window alone, with the neighbours in `neighbours` as they are when it
    // loads (the record of own processes and the tray menu, a FakeTrayMenu, are the rig's).
    MainWindowRig();

    // Shows the window, which runs its load.
    core::frmMain& load();
    core::frmMain* main() const override;

    core::Neighbours neighbours;
    // Last, so the windows go before the services they use.
    ui::Forms forms{world.services};
};
