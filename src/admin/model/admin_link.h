#pragma once
// What the player-administration windows need of the main window: besides its transport (the
// senders, the console and ReplyBuffer) and GameTag, the admin's name of the loaded profile, the
// tray menu, the program's name and version of its hidden labels and the Messaging Center's menu
// mark. The program hands the main window in; tests hand a simulated world.

#include "base/server_link.h"

#include <QPoint>
#include <QString>

namespace admin {

class AdminLink : public base::ServerLink {
public:
    // The text of the main window's txtServerNAME, as of now.
    virtual QString adminName() const = 0;
    // Pops up the program's one shared menu, the tray menu, with its top left corner at the
    // point on the screen.
    virtual void popUpTrayMenu(const QPoint& globalPos) = 0;

    // The captions of the hidden labels lblAppNamer ("ReZ Uvelvane", also the program's title
    // on its message boxes), lblAppShortNamer ("ReZ UV") and lblAppVersionr ("9.1"), as of now.
    virtual QString appName() const = 0;
    virtual QString appShortName() const = 0;
    virtual QString appVersion() const = 0;

    // The check mark of the main window's Options > Messaging Center.
    virtual void setMessagingCenterChecked(bool checked) = 0;
};

}  // namespace admin
