#pragma once
// The program as main.cpp wires it, seen from its tray menu: the items of the menu the icon
// carries on the simulated tray, clicked as the admin clicks them, and what the servers received.

#include "app/program_rig.h"

#include <QAction>
#include <QMenu>

class TrayRig : public ProgramRig {
public:
    // The menu on the tray icon; null while there is no icon.
    QMenu* menu() const { return tray.menu(); }
    // The item of that name, in the menu or one of its submenus.
    QAction* item(const char* name) const {
        QMenu* shown = menu();
        return shown ? shown->findChild<QAction*>(QLatin1String(name)) : nullptr;
    }
    // Clicks an item; false when there is none of that name.
    bool click(const char* name) {
        QAction* action = item(name);
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    // What the server received since the last call.
    QStringList sent(const simserver::SimGameServer& server) {
        const QStringList all = server.commands();
        const QStringList fresh = all.mid(m_seen);
        m_seen = int(all.size());
        return fresh;
    }

private:
    int m_seen = 0;
};
