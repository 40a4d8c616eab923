#pragma once
// The in-game window: a small window that stays above every other, so the admin can say lines,
// send private messages and kick or ban players while the game runs beside the program. Its
// Options menu pops up the tray menu; Hide and Escape close it.

#include "admin/model/admin_link.h"
#include "admin/model/kick_actions.h"
#include "base/transport/request.h"

#include "platform/clock.h"
#include "ui/form.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace lang {
struct Text;
}

namespace admin {

struct KickAction;

class frmIngame : public ui::Form {
public:
    static constexpr char kName[] = "frmIngame";
    static constexpr int kLoadListMs = 1000;

    frmIngame(platform::Services& services, ui::Forms& forms, AdminLink& link);
    ~frmIngame() override;

    void Form_Load() override;

    void mnuOptions_Click();
    // Send, and Enter in the say text whatever Shift or Ctrl.
    void Command4_Click();
    void cmdSendPM_Click();
    // A second press before the first one's parse sends again; the one parse comes a second
    // after the last request.
    void cmdLoadPList_Click();
    void tmrLoadList_Timer();
    // The chosen name and "^7" at the end of the say text.
    void cmdAddNick_Click();
    void cmdKickPL_Click();
    void cmdBanPL_Click();
    // Hide, and Escape while the window has the focus.
    void cmdQuit_Click();

    QMenuBar* menuBar = nullptr;
    QAction* mnuOptions = nullptr;
    QGroupBox* frameCommunication = nullptr;
    QComboBox* txtSay = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* cmdSendPM = nullptr;
    QComboBox* cbAddNick = nullptr;
    QPushButton* cmdLoadPList = nullptr;
    QPushButton* cmdAddNick = nullptr;
    QPushButton* cmdKickPL = nullptr;
    QPushButton* cmdBanPL = nullptr;
    QPushButton* cmdQuit = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* pbLoadList = nullptr;

    platform::Timer tmrLoadList;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget* client);
    void kickOrBan(KickActionId action);
    void showSelectPlayer(const lang::Text& text);

    AdminLink& m_link;
    int m_loadStep = 0;
    base::Ticket m_loadCapture;
};

}  // namespace admin
