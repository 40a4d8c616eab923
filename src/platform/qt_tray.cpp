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
    // Where there is no notification area an icon would show nowhere.
    if (!available())
        return;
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
