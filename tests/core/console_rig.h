#pragma once
// A loaded main window with the console and the server commands attached, in the simulated
// world: a tray, a process launcher that records, a quit that only counts, and a simulated
// server to connect to.

#include "support/sim_world.h"

#include "core/commands/attach_commands.h"
#include "core/connect/attach_connect.h"
#include "core/connect/connect_sequence.h"
#include "core/console/attach_console.h"
#include "core/main/frm_main.h"
#include "platform/ini.h"
#include "platform/recording_process_launcher.h"
#include "platform/sim_tray.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

class ConsoleRig {
public:
    ConsoleRig() {
        world.services.tray = &tray;
        world.services.process = &processes;
        world.services.quit = [this] { ++quits; };
        // Replies as the server sends them, and announcements with the signature.
        world.setPref("Console", "ColorNames", "0");
        world.setPref("Messages", "IngameMess", "0");
        world.setPref("Messages", "IngameMessOnChange", "0");
        forms.registerForm(QLatin1String(core::frmMain::kName),
                           [](platform::Services& s, ui::Forms& f) -> ui::Form* {
                               return new core::frmMain(s, f);
                           });
    }

    // Shows the window, which runs its load, and attaches the console and the commands. The
    // command line's "/connect" and "/disconnect" count, or with realConnect run the connect
    // sequence as the program wires it.
    core::frmMain& load(bool realConnect = false) {
        forms.show(QLatin1String(core::frmMain::kName));
        core::frmMain& window = *main();
        core::ConsoleHooks hooks;
        if (realConnect) {
            core::ConnectSequence* sequence = &core::AttachConnect(window);
            hooks.connect = [sequence] { sequence->Connect(); };
            hooks.disconnect = [sequence] { sequence->Disconnect(); };
        } else {
            hooks.connect = [this] { ++connects; };
            hooks.disconnect = [this] { ++disconnects; };
        }
        core::AttachConsole(window, std::move(hooks));
        core::AttachCommands(window);
        return window;
    }
    core::frmMain* main() const {
        return forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
    }

    // The window as the connect sequence leaves it: fields filled, channel open, game known.
    simserver::SimGameServer& connect(simserver::Game game = simserver::Game::CoD4) {
        simserver::SimGameServer& server = world.addServer(game, QStringLiteral("pw"));
        core::frmMain& window = *main();
        window.txtServerIP->setText(QStringLiteral("127.0.0.1"));
        window.txtServerPORT->setText(QStringLiteral("28960"));
        window.txtServerRCON->setText(QStringLiteral("pw"));
        window.txtServerNAME->setText(QStringLiteral("Admin"));
        window.UDPClient->open(QStringLiteral("127.0.0.1"), 28960);
        window.setGameTag(simserver::gameTag(game));
        return server;
    }

    // A line typed at the command line and Enter pressed.
    void enter(const QString& line) {
        main()->cbCommand->setEditText(line);
        QTest::keyClick(main()->cbCommand, Qt::Key_Return);
    }

    QByteArray commandsLog() const {
        QFile file(world.services.folder.path(QStringLiteral("Logs/Console/Commands.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString pref(const QString& section, const QString& key) const {
        return platform::ReadINI(world.prefs(), section, key);
    }

    SimWorld world;
    platform::SimTray tray;
    platform::RecordingProcessLauncher processes;
    int quits = 0;
    int connects = 0;
    int disconnects = 0;
    ui::Forms forms{world.services};
};
