#include "qt_tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace platform {

QtTray::QtTray() = default;

QtTray::~QtTray() = default;

bool QtTray::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::show(const QIcon& icon, QMenu* menu, const QString& toolTip) {
    m_shown = true;
    // Shown whether or not the desktop has a notification area now: Qt docks a shown icon in the
    // first one that appears later (a panel started after the program, or started again), and an
    // icon never shown would never dock.
    if (!m_icon)
        m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setIcon(icon);
    m_icon->setToolTip(toolTip);
    m_icon->setContextMenu(menu);
    m_icon->show();
}

void QtTray::showBalloon(const QString& title, const QString& text, int ms) {
    if (m_icon)
        m_icon->showMessage(title, text, QSystemTrayIcon::Information, ms);
}

void QtTray::remove() {
    m_shown = false;
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
}

}  // namespace platform
