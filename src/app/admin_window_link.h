#pragma once
// Hands the player-administration windows the main window's transport, GameTag and the admin's
// name, without those windows knowing the main window's class.

#include "admin/admin_link.h"
#include "app/main_window_link.h"

#include <QLineEdit>

namespace app {

class AdminWindowLink : public admin::AdminLink {
public:
    explicit AdminWindowLink(MainWindowLink& main) : m_main(main) {}

    core::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.gameTag(); }
    QString adminName() const override { return m_main.main().txtServerNAME->text(); }

private:
    MainWindowLink& m_main;
};

}  // namespace app
