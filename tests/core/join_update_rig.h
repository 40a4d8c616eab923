#pragma once
// The main window with Join game, the update check and the Help menu attached: the process
// starts recorded, the version file answered on virtual time, the web pages opened recorded,
// and the window connected to a simulated server the way the connect sequence leaves it.

#include "main_window_rig.h"

#include "core/join/attach_join.h"
#include "core/main/main_status_bar.h"
#include "core/update/attach_update.h"
#include "platform/recording_process_launcher.h"
#include "platform/sim_http.h"

#include <QLineEdit>

class JoinUpdateRig : public MainRig {
public:
    JoinUpdateRig() {
        world.services.process = &launcher;
        world.services.http = &http;
        // The replies as the servers send them, colours and all.
        setPref("Console", "ColorNames", "0");
    }

    core::frmMain& loadAttached() {
        core::frmMain& main = load();
        core::AttachJoinGame(main);
        core::AttachUpdateAndHelp(main, [this](const QString& address) { opened << address; });
        return main;
    }

    // The window as the connect sequence leaves it with the server of game: fields filled, the
    // channel open, GameTag set, and panel 2's Tag holding a private server's game password.
    simserver::SimGameServer& connect(core::frmMain& main, simserver::Game game,
                                      const QString& gamePassword = QString()) {
        simserver::SimGameServer& server = world.addServer(game, QStringLiteral("pw"));
        server.setCvar(QStringLiteral("g_password"), gamePassword);
        main.txtServerIP->setText(QStringLiteral("127.0.0.1"));
        main.txtServerPORT->setText(QStringLiteral("28960"));
        main.txtServerRCON->setText(QStringLiteral("pw"));
        main.txtServerNAME->setText(QStringLiteral("Admin"));
        main.UDPClient->open(QStringLiteral("127.0.0.1"), 28960);
        main.setGameTag(simserver::gameTag(game));
        main.sb1->setPanelTag(2, gamePassword);
        return server;
    }

    // A client program in its own folder below the program folder; the folder set in
    // [Directory] under key, ending in its separator as the preferences window writes it.
    QString installClient(const char* key, const QString& program) {
        const QString relative = QStringLiteral("Games/") + QLatin1String(key);
        writeFile(relative + u'/' + program, QByteArray());
        const QString folder = world.services.folder.path(relative) + u'/';
        setPref(QStringLiteral("Directory"), QLatin1String(key), folder);
        return folder;
    }

    platform::RecordingProcessLauncher launcher;
    platform::SimHttp http{world.clock};
    QStringList opened;
};
