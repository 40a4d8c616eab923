/*
 * Keeps what the latest show() was given and counts the calls: a repeated show() counts again, a
 * remove() only while the icon is shown.
 */
#include "sim_tray.h"

namespace platform {

void SimTray::show(const QIcon& icon, QMenu* menu, const QString& toolTip) {
    m_icon = icon;
    m_menu = menu;
    m_toolTip = toolTip;
    m_shown = true;
    ++m_showCount;
}

void SimTray::showBalloon(const QString& title, const QString& text, int ms) {
    if (m_shown)
        m_balloons.push_back({title, text, ms});
}

void SimTray::remove() {
    if (!m_shown)
        return;
    m_shown = false;
    // Only the menu is let go; the icon and tool tip stay readable after removal.
    m_menu = nullptr;
    ++m_removeCount;
}

}  // namespace platform
