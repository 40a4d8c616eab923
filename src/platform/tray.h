#pragma once
// The tray icon: the program's icon in the desktop's notification area, with the tray menu as
// its context menu.

#include <QIcon>
#include <QString>

class QMenu;

namespace platform {

class Tray {
public:
    virtual ~Tray() = default;

    // Whether the desktop has a notification area at all. Decide by this, never by whether the
    // icon reads as visible: an icon shown on a desktop without one still reads as visible.
    virtual bool available() const = 0;

    // Shows the icon with the menu (not owned; it must outlive the icon) as its context menu.
    // Where the desktop has no notification area yet, the icon appears once one does.
    virtual void show(const QIcon& icon, QMenu* menu, const QString& toolTip) = 0;
    // A balloon over the icon, for ms milliseconds; nothing while the icon is not shown.
    virtual void showBalloon(const QString& title, const QString& text, int ms) = 0;
    // Removes the icon; removing an icon that is not shown does nothing.
    virtual void remove() = 0;
    virtual bool shown() const = 0;
};

}  // namespace platform
