/*
 * Adds and removes the tray icon, with m_added making repeated calls harmless.
 */
#include "tray_icon.h"

#include "platform/tray.h"

namespace desktop {

void TrayIcon::AddToTray(const QIcon& icon, QMenu* menu, const QString& balloonText,
                         const QString& balloonTitle, int seconds) {
    if (m_added || !m_tray)
        return;
    m_added = true;
    // No tooltip: the icon is the program's own.
    m_tray->show(icon, menu, QString());
    // The balloon's time is passed in milliseconds: 5 seconds go in as 5000.
    const QLatin1String none("none");
    if (balloonText != none && balloonTitle != none)
        m_tray->showBalloon(balloonTitle, balloonText, seconds * 1000);
}

void TrayIcon::RemoveFromTray() {
    // m_added is set only past AddToTray's null check, so m_tray is not null below.
    if (!m_added)
        return;
    m_added = false;
    m_tray->remove();
}

}  // namespace desktop
