#pragma once
// What the global shortcut keys need of the main window and the tray menu, without knowing the
// main window's class.

#include <QString>

class QWidget;

namespace core {
class RconTransport;
}

namespace desktop {

class KeysLink {
public:
    virtual ~KeysLink() = default;

    virtual core::RconTransport& transport() = 0;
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

    // The Tag of the tray menu mnuTrayMain ("WINDOWOPEN" or "WINDOWCLOSED") and the caption of
    // its item mnuMainWindowStatus.
    virtual QString trayMainTag() const = 0;
    virtual void setTrayMainTag(const QString& tag) = 0;
    virtual void setMainWindowStatusCaption(const QString& caption) = 0;
    // Hidden to the tray (minimised where the desktop has none), and back.
    virtual void hideMainWindow() = 0;
    virtual void showMainWindow() = 0;

    // The in-game window shown, loaded first when needed; null when there is none.
    virtual QWidget* showIngame() = 0;
    virtual void closeIngame() = 0;
};

}  // namespace desktop
