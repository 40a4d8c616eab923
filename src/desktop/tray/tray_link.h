#pragma once
// What the tray menu needs of the main window, without knowing its class: the transport for the
// map commands and the promotion line, the hidden labels and quote box those lines are built
// from, and the window itself to hide and show.

#include "base/server_link.h"

#include <QString>

namespace desktop {

class TrayLink : public base::ServerLink {
public:
    // The captions of lblAppNamer ("ReZ Uvelvane"), lblAppShortNamer ("ReZ UV"), lblAppVersionr
    // ("9.1") and lblWebsiter (the product's web address), as of now.
    virtual QString appName() const = 0;
    virtual QString appShortName() const = 0;
    virtual QString appVersion() const = 0;
    virtual QString website() const = 0;
    // The text of txtQuoteMark: the double quote around the promotion line.
    virtual QString quoteMark() const = 0;

    // Hidden to the tray (minimised where the desktop has none), and shown again; see
    // MainWindowSite.
    virtual void hideMainWindow() = 0;
    virtual void showMainWindow(bool restoreMinimised) = 0;
};

}  // namespace desktop
