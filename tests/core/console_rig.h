#pragma once
// A loaded main window with the console and the server commands attached, in the simulated
// world, with a simulated server to connect to.

#include "support/main_window_rig.h"

#include "core/assembly/main_window_parts.h"
#include "core/connect/connect_sequence.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

class ConsoleRig : public MainWindowRig {
public:
    ConsoleRig() {
        // Replies as the server sends them, and announcements with the signature.
        setPref("Console", "ColorNames", "0");
        setPref("Messages", "IngameMess", "0");
        setPref("Messages", "IngameMessOnChange", "0");
    }

    // Shows the window, which runs its load, and attaches the console and the commands. The
    // command line's "/connect" and "/disconnect" count, or with realConnect run the connect
    // sequence as the program wires it.
    core::frmMain& load(bool realConnect = false) {
        core::frmMain& window = MainWindowRig::load();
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

    // A line typed at the command line and Enter pressed.
    void enter(const QString& line) {
        main()->cbCommand->setEditText(line);
        QTest::keyClick(main()->cbCommand, Qt::Key_Return);
    }

    QByteArray commandsLog() const {
        QFile file(world.services.folder.path(QStringLiteral("Logs/Console/Commands.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int connects = 0;
    int disconnects = 0;
};
