#pragma once
// The main window with Join game, the update check and the Help menu attached: the process
// starts recorded, the version file answered on virtual time, the web pages opened recorded.

#include "support/main_window_rig.h"

#include "core/assembly/main_window_parts.h"
#include "core/main/main_status_bar.h"

#include <QLineEdit>

class JoinUpdateRig : public MainWindowRig {
public:
    JoinUpdateRig() {
        // The replies as the servers send them, colours and all.
        setPref("Console", "ColorNames", "0");
    }

    core::frmMain& loadAttached() {
        core::frmMain& main = load();
        core::AttachJoinGame(main);
        core::AttachUpdateAndHelp(main, [this](const QString& address) { opened << address; });
        return main;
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

    QStringList opened;
};
