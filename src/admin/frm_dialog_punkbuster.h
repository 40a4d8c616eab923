#pragma once
// The PunkBuster window: PunkBuster's player list with screenshots, kicks, bans and GUID bans;
// unbans and the ban-file update; the bad-name list; the GUID relax and the automatic
// screenshots. Every action is one PunkBuster command; the two lists are read back from the
// console a second after their command.

#include "admin/model/admin_link.h"
#include "admin/model/command_plan.h"
#include "admin/model/punkbuster_lists.h"
#include "base/transport/request.h"

#include "platform/clock.h"
#include "ui/form.h"

#include <QList>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace admin {

class frmDialogPunkbuster : public ui::Form {
public:
    static constexpr char kName[] = "frmDialogPunkbuster";
    static constexpr int kListReplyMs = 1000;
    static constexpr double kRemoveWait = 1.0;

    frmDialogPunkbuster(platform::Services& services, ui::Forms& forms, AdminLink& link);
    ~frmDialogPunkbuster() override;

    void Form_Load() override;

    // tabIndex counts from 1: Playerlist, Unban, Bad Names, Other.
    void ts1_Click(int tabIndex);
    void cmdOK_Click();

    // Playerlist.
    void cmdGetPBList_Click();
    void tmrGetPlayerlist_Timer();
    void ParsePBPlayerList(const QString& reply);
    // A click on a row copies its name, GUID and address into the kick, ban and GUID-ban boxes;
    // a kick or ban box that still holds the name acts on the row's slot.
    void lv1_Click(QTreeWidgetItem* row);
    void cmdTakeScreenshot_Click();
    void cmdKick_Click();
    void cmdBan_Click();
    void cmdBanGuid_Click();

    // Unban.
    void cmdUnbanGuid_Click();
    void cmdUnbanSlotNumber_Click();
    void cmdUpdateBanFile_Click();

    // Bad Names.
    void cmdBadNamesMinimumCharacters_Click();
    void cmdBadNameAdd_Click();
    // Deletes the chosen entry, waits a second and lists again (also with none chosen).
    void cmdBadNamesRemove_Click();
    void cmdBadNamesList_Click();
    void tmrBadNamesList_Timer();
    void ParsePBBadNameList(const QString& reply);

    // Other.
    void cmdGuidRelax_Click();
    void cmdAutoPBSSEnable_Click();
    void cmdAutoPBSSDisable_Click();
    void cmdPBAutoSSMin_Click();
    void cmdPBAutoSSMax_Click();

    QLabel* lblWindowTitle = nullptr;
    QTabBar* ts1 = nullptr;
    QWidget* framePlayerlist = nullptr;
    QWidget* frameUnban = nullptr;
    QWidget* frameBadNames = nullptr;
    QWidget* frameAdvanced = nullptr;
    QPushButton* cmdOK = nullptr;

    QTreeWidget* lv1 = nullptr;
    QPushButton* cmdGetPBList = nullptr;
    QPushButton* cmdTakeScreenshot = nullptr;
    QGroupBox* frameKick = nullptr;
    QLineEdit* txtKickName = nullptr;
    QLineEdit* txtKickReason = nullptr;
    QLineEdit* txtKickPrivateReason = nullptr;
    QLineEdit* txtKickTime = nullptr;
    QPushButton* cmdKick = nullptr;
    QGroupBox* frameBan = nullptr;
    QLineEdit* txtBanName = nullptr;
    QLineEdit* txtBanReason = nullptr;
    QLineEdit* txtBanPrivateReason = nullptr;
    QPushButton* cmdBan = nullptr;
    QGroupBox* frameBanGuid = nullptr;
    QLineEdit* txtGuidBanGuid = nullptr;
    QLineEdit* txtGuidBanName = nullptr;
    QLineEdit* txtGuidBanIP = nullptr;
    QLineEdit* txtGuidBanReason = nullptr;
    QPushButton* cmdBanGuid = nullptr;
    QLabel* lblGuidBanNote = nullptr;

    QLineEdit* txtUnbanGuid = nullptr;
    QPushButton* cmdUnbanGuid = nullptr;
    QLineEdit* txtUnbanSlotNumber = nullptr;
    QPushButton* cmdUnbanSlotNumber = nullptr;
    QPushButton* cmdUpdateBanFile = nullptr;
    QLabel* lblUpdateBanFileNote = nullptr;

    QLineEdit* txtBadNamesMinimumCharacters = nullptr;
    QPushButton* cmdBadNamesMinimumCharacters = nullptr;
    QGroupBox* frameBadNameAdd = nullptr;
    QLineEdit* txtBadNameAddName = nullptr;
    QLineEdit* txtBadNameAddTime = nullptr;
    QPushButton* cmdBadNameAdd = nullptr;
    QGroupBox* frameBadNameDelete = nullptr;
    QTreeWidget* lv2 = nullptr;
    QPushButton* cmdBadNamesRemove = nullptr;
    QPushButton* cmdBadNamesList = nullptr;

    QPushButton* cmdGuidRelax = nullptr;
    QPushButton* cmdAutoPBSSEnable = nullptr;
    QPushButton* cmdAutoPBSSDisable = nullptr;
    QLineEdit* txtPBAutoSSMin = nullptr;
    QPushButton* cmdPBAutoSSMin = nullptr;
    QLineEdit* txtPBAutoSSMax = nullptr;
    QPushButton* cmdPBAutoSSMax = nullptr;

    // The hidden step counters of the two list timers.
    QProgressBar* pbGetPlayerlist = nullptr;
    QProgressBar* pbBadNamesList = nullptr;

    platform::Timer tmrGetPlayerlist;
    platform::Timer tmrBadNamesList;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpPlayerlistPanel();
    void setUpUnbanPanel();
    void setUpBadNamesPanel();
    void connectAdvancedPanel();
    void setUpLists();

    void send(const QString& command);
    void send(const CommandPlan& plan);
    // Empties the console and the list, sends the command and starts the timer that reads the
    // reply a second later.
    void capture(const char* command, QTreeWidget* list, platform::Timer& timer,
                 base::Ticket& capture);
    // The list of command was not read: the server did not answer it, also when asked again.
    void listNotRead(const char* command, const base::CaptureReply& reply);

    AdminLink& m_link;
    // The rows lv1 shows, and the one a click last copied into the boxes.
    QList<PunkBusterPlayer> m_listed;
    std::optional<PunkBusterPlayer> m_picked;
    int m_playerlistStep = 0;
    int m_badNamesStep = 0;
    base::Ticket m_playerlist;
    base::Ticket m_badNames;
};

}  // namespace admin
