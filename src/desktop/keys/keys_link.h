#pragma once
// What the global shortcut keys need of the main window and the tray menu, without knowing the
// main window's class; Ctrl + PgDn and Ctrl + PgUp hide and show it as the tray menu does.

#include "desktop/tray/main_window_status.h"

#include <QString>

class QWidget;

namespace base {
class RconTransport;
}

namespace desktop {

class KeysLink : public MainWindowSite {
public:
    virtual base::RconTransport& transport() = 0;
    virtual QString gameTag() const = 0;
    // The Tag of mnuExtraShortkeys reads as the number 1.
    virtual bool switchedOn() const = 0;
    // The main window's Enable and Disable items.
    virtual void EnableShortcutKeys() = 0;
    virtual void DisableShortcutKeys() = 0;

    // lblAppShortNamer, lblAppVersionr and lblWebsiter.
    virtual QString shortName() const = 0;
    virtual QString version() const = 0;
    virtual QString website() const = 0;

    // Status-bar panel 4: its text and its tooltip.
    virtual void setStateText(const QString& text) = 0;
    virtual void setStateToolTip(const QString& toolTip) = 0;

    // The in-game window shown, loaded first when needed; null when there is none.
    virtual QWidget* showIngame() = 0;
    virtual void closeIngame() = 0;
};

}  // namespace desktop
