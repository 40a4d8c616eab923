#pragma once
// War Center: a server set up for a Search and Destroy or a Team Deathmatch match in one click,
// a command every 700 ms, each page's sequence on its own timer, both able to run at once.

#include "admin/model/admin_link.h"
#include "admin/model/queued_commands.h"
#include "admin/model/war_setup.h"
#include "admin/tool_window.h"

#include "platform/clock.h"

#include <QHash>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;

namespace admin {

struct WarPageDesign;

class frmDialogWarCenter : public ToolWindow {
public:
    static constexpr char kName[] = "frmDialogWarCenter";
    static constexpr int kStepMs = 700;

    frmDialogWarCenter(platform::Services& services, ui::Forms& forms, AdminLink& link);
    ~frmDialogWarCenter() override;

    void Form_Load() override;

    // tabIndex counts from 1: 1 shows the Search and Destroy page, 2 the Team Deathmatch page.
    void ts1_Click(int tabIndex);
    void cmdGetMapsSD_Click();
    void cmdGetMapsTDM_Click();
    void cmdSetSD_Click();
    void cmdSetTDM_Click();
    // RunWarSetupSD and RunWarSetupTDM.
    void tmrSetSD_Timer();
    void tmrSetTDM_Timer();
    void cmdCancel_Click();

    // The step a page's sequence last did; 0 while it is idle.
    int step(WarMatch match) const;

    QTabBar* ts1 = nullptr;
    QWidget* frameSD = nullptr;
    QWidget* frameTDM = nullptr;
    QPushButton* cmdCancel = nullptr;

    QComboBox* cbMap1 = nullptr;
    QPushButton* cmdGetMapsSD = nullptr;
    QCheckBox* ckSDKillcam = nullptr;
    QCheckBox* ckSDFreelook = nullptr;
    QCheckBox* ckSDEnemySpectate = nullptr;
    QCheckBox* ckSDFriendlyFire = nullptr;
    QCheckBox* ckSDDrawFriend = nullptr;
    QCheckBox* ckSDFG42 = nullptr;
    QCheckBox* ckSDPF = nullptr;
    QLineEdit* txtSDPassword = nullptr;
    QGroupBox* frameSDParameters = nullptr;
    QLineEdit* txtSDScoreLimit = nullptr;
    QLineEdit* txtSDTimeLimit = nullptr;
    QLineEdit* txtSDRoundLimit = nullptr;
    QLineEdit* txtSDRoundLength = nullptr;
    QLineEdit* txtSDGracePeriod = nullptr;
    QPushButton* cmdSetSD = nullptr;
    QProgressBar* pb1 = nullptr;
    platform::Timer tmrSetSD;

    QComboBox* cbMap2 = nullptr;
    QPushButton* cmdGetMapsTDM = nullptr;
    QCheckBox* ckTDMKillcam = nullptr;
    QCheckBox* ckTDMFreelook = nullptr;
    QCheckBox* ckTDMEnemySpectate = nullptr;
    QCheckBox* ckTDMFriendlyFire = nullptr;
    QCheckBox* ckTDMDrawFriend = nullptr;
    QCheckBox* ckTDMForceRespawn = nullptr;
    QCheckBox* ckTDMFG42 = nullptr;
    QCheckBox* ckTDMPF = nullptr;
    QLineEdit* txtTDMPassword = nullptr;
    QGroupBox* frameTDMParameters = nullptr;
    QLineEdit* txtTDMScoreLimit = nullptr;
    QLineEdit* txtTDMTimeLimit = nullptr;
    QPushButton* cmdSetTDM = nullptr;
    QProgressBar* pbTDM = nullptr;
    platform::Timer tmrSetTDM;

protected:
    // The window has no close box; a close from the desktop does what Close does.
    void closeRequested() override { cmdCancel_Click(); }

private:
    // One page's controls as its sequence reads them, and its run.
    struct Page {
        WarMatch match = WarMatch::SearchAndDestroy;
        QWidget* frame = nullptr;
        QComboBox* map = nullptr;
        QPushButton* set = nullptr;
        QProgressBar* bar = nullptr;
        platform::Timer* timer = nullptr;
        QHash<WarField, QCheckBox*> checks;
        QHash<WarField, QLineEdit*> texts;
        int step = 0;
        // Its last command is still queued behind the other page's.
        bool pending = false;
        // The run's commands the server did not answer, named once the run is over.
        std::shared_ptr<base::Unanswered> unanswered;
    };

    // The page's tab, and its controls as its run reads them, from those made.
    void setUpPage(Page& page, const WarPageDesign& design, const QHash<QString, QWidget*>& made);
    Page& page(WarMatch match);
    QString value(const Page& page, WarField field) const;
    void addMaps(Page& page);
    void setClicked(Page& page);
    void runStep(Page& page);
    void finishRun(Page& page);
    void unloadWindow();

    AdminLink& m_link;
    QueuedCommands m_sender;
    std::array<Page, 2> m_pages;
};

}  // namespace admin
