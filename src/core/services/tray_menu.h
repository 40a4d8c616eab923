#pragma once
// What the main window and its connect sequence use of the tray icon and the tray menu window
// frmTray: adding and removing the icon, the menu's Tag and show/hide item, and the items whose
// enabled state follows the connected game.

#include <QPoint>
#include <QString>

namespace core {

class TrayMenu {
public:
    // The tray items the connect sequence and Disconnect enable or disable.
    enum class Item {
        mnuTrayCoD,
        mnuTrayCoDUO,
        mnuTrayCoD2,
        mnuTrayCoD4,
        mnuTrayPunkbuster,
        mnuTrayWarCenter,
        mnuTrayMapOptionsRestart,
        mnuTrayMapOptionsFastRestart,
        mnuTrayMapOptionsNext,
    };

    static constexpr char kWindowOpen[] = "WINDOWOPEN";
    static constexpr char kWindowClosed[] = "WINDOWCLOSED";

    virtual ~TrayMenu() = default;

    // Adds the icon with this menu, once a run (a second call does nothing). Unless both texts
    // are "none" a balloon shows the text under the title for the given seconds.
    virtual void AddToTray(const QString& balloonText, const QString& balloonTitle,
                           int seconds) = 0;
    // Removes the icon; harmless when it is not there.
    virtual void RemoveFromTray() = 0;

    // The Tag of mnuTrayMain: kWindowOpen or kWindowClosed, whether the main window is shown.
    virtual QString mainTag() const = 0;
    virtual void setMainTag(const QString& tag) = 0;
    // The caption of mnuMainWindowStatus, the item that hides or shows the main window.
    virtual QString mainWindowStatusCaption() const = 0;
    virtual void setMainWindowStatusCaption(const QString& caption) = 0;

    // Shows the menu mnuTrayMain with its top left corner at the point on the screen, as the tray
    // icon and the in-game window's Options menu do; it goes when an item is chosen or the admin
    // clicks elsewhere.
    virtual void popUp(const QPoint& globalPos) = 0;

    virtual bool itemEnabled(Item item) const = 0;
    virtual void setItemEnabled(Item item, bool enabled) = 0;
};

}  // namespace core
