/*
 * Holds the tray's state in plain fields, which a test reads back after the code it exercises has
 * called show(), showBalloon() and remove(). Availability is a separate switch: turning it off
 * neither hides a shown icon nor keeps show() from marking one as shown.
 */
#pragma once
// The test double of Tray: a notification area that a test switches on or off, recording what
// was shown on it.

#include "tray.h"

#include <QMenu>
#include <QPointer>
#include <QStringList>

namespace platform {

class SimTray : public Tray {
public:
    struct Balloon {
        QString title;
        QString text;
        int ms = 0;
    };

    explicit SimTray(bool available = true) : m_available(available) {}

    void setAvailable(bool available) { m_available = available; }

    bool available() const override { return m_available; }
    void show(const QIcon& icon, QMenu* menu, const QString& toolTip) override;
    void showBalloon(const QString& title, const QString& text, int ms) override;
    void remove() override;
    bool shown() const override { return m_shown; }

    QIcon icon() const { return m_icon; }
    QMenu* menu() const { return m_menu; }
    QString toolTip() const { return m_toolTip; }
    // Balloons gather over the tray's whole life; neither remove() nor a new show() clears them.
    const QList<Balloon>& balloons() const { return m_balloons; }
    int showCount() const { return m_showCount; }
    int removeCount() const { return m_removeCount; }

private:
    bool m_available;
    bool m_shown = false;
    QIcon m_icon;
    // Becomes null by itself when the menu is destroyed, so menu() does not return a dangling
    // pointer.
    QPointer<QMenu> m_menu;
    QString m_toolTip;
    QList<Balloon> m_balloons;
    int m_showCount = 0;
    int m_removeCount = 0;
};

}  // namespace platform
