#pragma once
// Hands the player-administration windows the main window's transport, GameTag, the admin's
// name, the tray menu, its hidden labels and the Messaging Center's menu mark, without those
// windows knowing the main window's class.

#include "admin/model/admin_link.h"
#include "app/main_window_link.h"

namespace app {

class AdminWindowLink : public admin::AdminLink {
public:
    explicit AdminWindowLink(MainWindowLink& main) : m_main(main) {}

    base::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.gameTag(); }
    QString adminName() const override;
    void popUpTrayMenu(const QPoint& globalPos) override;
    QString appName() const override;
    QString appShortName() const override;
    QString appVersion() const override;
    void setMessagingCenterChecked(bool checked) override;

private:
    MainWindowLink& m_main;
};

}  // namespace app
