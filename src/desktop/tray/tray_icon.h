#pragma once
// The program's icon in the desktop's notification area, with the tray menu as its menu: added
// once a run, removed on the ways out of the program.

#include <QString>

class QIcon;
class QMenu;

namespace platform {
class Tray;
}

namespace desktop {

class TrayIcon {
public:
    // tray: null where the program runs without one.
    explicit TrayIcon(platform::Tray* tray) : m_tray(tray) {}

    // Puts the icon with the menu (not owned; it must outlive the icon) into the notification
    // area; a second call does nothing. Only when neither text is "none" does a balloon show the
    // text under the title, for the given seconds; the program goes on meanwhile.
    void AddToTray(const QIcon& icon, QMenu* menu, const QString& balloonText,
                   const QString& balloonTitle, int seconds);
    // Takes the icon away; nothing when it is not there.
    void RemoveFromTray();
    bool added() const { return m_added; }

private:
    platform::Tray* m_tray;
    bool m_added = false;
};

}  // namespace desktop
