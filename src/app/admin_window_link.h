#pragma once
// Hands the player-administration windows the main window's transport, GameTag, the admin's
// name, the tray menu, its hidden labels and the Messaging Center's menu mark, without those
// windows knowing the main window's class.

#include "admin/model/admin_link.h"
#include "app/main_window_link.h"
#include "core/services/tray_menu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace app {

class AdminWindowLink : public admin::AdminLink {
public:
    explicit AdminWindowLink(MainWindowLink& main) : m_main(main) {}

    core::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.gameTag(); }
    QString adminName() const override { return m_main.main().txtServerNAME->text(); }
    void popUpTrayMenu(const QPoint& globalPos) override {
        m_main.main().trayMenu().popUp(globalPos);
    }
    QString appName() const override { return m_main.main().lblAppNamer->text(); }
    QString appShortName() const override { return m_main.main().lblAppShortNamer->text(); }
    QString appVersion() const override { return m_main.main().lblAppVersionr->text(); }
    void setMessagingCenterChecked(bool checked) override {
        m_main.main().mnuOptionsMessagingCenter->setChecked(checked);
    }

private:
    MainWindowLink& m_main;
};

}  // namespace app
