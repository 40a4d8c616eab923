/*
 * Answers the administration windows by reading the main window's controls at the moment of each
 * call. No text is kept here, so an edited server name is seen at the next call, and the main
 * window must still exist then.
 */
#include "admin_window_link.h"

#include "core/main/frm_main.h"
#include "core/services/tray_menu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace app {

QString AdminWindowLink::adminName() const {
    return m_main.main().txtServerNAME->text();
}

void AdminWindowLink::popUpTrayMenu(const QPoint& globalPos) {
    m_main.main().trayMenu().popUp(globalPos);
}

QString AdminWindowLink::appName() const {
    return m_main.main().lblAppNamer->text();
}

QString AdminWindowLink::appShortName() const {
    return m_main.main().lblAppShortNamer->text();
}

QString AdminWindowLink::appVersion() const {
    return m_main.main().lblAppVersionr->text();
}

void AdminWindowLink::setMessagingCenterChecked(bool checked) {
    m_main.main().mnuOptionsMessagingCenter->setChecked(checked);
}

}  // namespace app
