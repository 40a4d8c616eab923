#pragma once
// Hands the player-administration windows the main window's transport, GameTag, the admin's
// name and the tray menu, without those windows knowing the main window's class.

#include "admin/admin_link.h"
#include "app/main_window_link.h"
#include "core/services/tray_menu.h"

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

private:
    MainWindowLink& m_main;
};

}  // namespace app
