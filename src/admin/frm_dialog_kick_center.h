#pragma once
// Kick Center: the players of the connected server from a fresh `status`, the announced kicks and
// bans of the selected player by client number, name or address, Kick All, the temporary ban
// time, the reason history and the local ban list with its unbans.

#include "admin/model/admin_link.h"
#include "admin/model/ban_list.h"
#include "admin/model/ban_rows.h"
#include "admin/model/kick_actions.h"
#include "base/transport/request.h"

#include "admin/tool_window.h"

#include "platform/clock.h"

#include <QList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTreeWidget;

namespace base {
class ListFileSaves;
}

namespace lang {
struct Text;
}

namespace ui {
class LongListView;
}

namespace admin {

class frmDialogKickCenter : public ToolWindow {
public:
    static constexpr char kName[] = "frmDialogKickCenter";
    static constexpr int kTimerIntervalMs = 100;
    static constexpr int kGetPlayerInfoMs = 1000;
    // What one turn of the loop reads and shows of the local ban list, and the gap between two.
    static constexpr qsizetype kBanBytesPerSlice = 128 * 1024;
    static constexpr qsizetype kBanRowsPerSlice = 5000;
    static constexpr int kBanSliceGapMs = 1;

    // banFile is Bans.lst's, one for the program, and outlives the window.
    frmDialogKickCenter(platform::Services& services, ui::Forms& forms, AdminLink& link,
                        base::ListFileSaves& banFile);
    ~frmDialogKickCenter() override;

    void Form_Load() override;

    // The local ban list's rows as lstLocalBans shows them.
    const BanRows& banRows() const { return m_banRows; }

    // tabIndex counts from 1: 1 shows the Kick/Ban panel, 2 the Unban panel.
    void ts1_Click(int tabIndex);
    void cmdGetPlayerInfo_Click();
    void tmrGetPlayerInfo_Timer();
    void ParseKickCenterStatus(const QString& reply);
    // The Click of each of the seven buttons of KickActions().
    void RunKickAction(const KickAction& action);
    void cmdKickAll_Click();
    void cmdKickBanTime_Click();
    void cmdLocalUnban_Click();
    void cmdUnbanName_Click();
    void cmdClose_Click();
    void tmrFormFunctions_Timer();
    void tmrLocalBans_Timer();

    QTabBar* ts1 = nullptr;
    QWidget* frameKickBan = nullptr;
    QWidget* frameUnban = nullptr;

    QTreeWidget* lv1 = nullptr;
    QPushButton* cmdGetPlayerInfo = nullptr;
    QProgressBar* pbGetPlayerInfo = nullptr;
    QLabel* lblReason = nullptr;
    QComboBox* cbReason = nullptr;
    QCheckBox* ckNoReason = nullptr;
    QPushButton* cmdClientKick = nullptr;
    QPushButton* cmdClientBan = nullptr;
    QPushButton* cmdClientTempBan = nullptr;
    QPushButton* cmdNameKick = nullptr;
    QPushButton* cmdNameBan = nullptr;
    QPushButton* cmdNameTempBan = nullptr;
    QPushButton* cmdIPBan = nullptr;
    QPushButton* cmdKickAll = nullptr;
    QGroupBox* frameKickBanTime = nullptr;
    QLabel* lblKickBanTime = nullptr;
    QLineEdit* txtKickBanTime = nullptr;
    QPushButton* cmdKickBanTime = nullptr;

    // Over banRows(): a long-running server's list is hundreds of thousands of names.
    ui::LongListView* lstLocalBans = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdLocalUnban = nullptr;
    QLineEdit* txtUnbanName = nullptr;
    QPushButton* cmdUnbanName = nullptr;

    QPushButton* cmdClose = nullptr;

    platform::Timer tmrFormFunctions;
    platform::Timer tmrLocalBans;
    platform::Timer tmrGetPlayerInfo;

protected:
    void closeRequested() override;

private:
    std::optional<KickedPlayer> selectedPlayer() const;
    // The reason of the say line: none with "No reason" ticked, else the box's text.
    std::optional<QString> sayReason() const;
    // True, after telling the admin, when the reason would add a command to the say line.
    bool refuseReason(const std::optional<QString>& reason);
    void showRefusal(const lang::Text& text, const QString& detail = QString());
    void showUnbanError();
    // unbanuser with the name; lifted runs when the server took it. Nothing runs, after telling
    // the admin, when there is none, it may not go into the command, or the server refused it.
    void unban(const QString& name, std::function<void()> lifted);
    // What an announced action sends, read when it was clicked.
    struct KickRun {
        KickAction action;
        KickedPlayer player;
        QString command;
        std::optional<QString> reason;
        QString reasonText;
        QString admin;
    };
    // The action's say line, wait and command; then what it records.
    void sendKickUnit(KickRun run);
    void recordKick(const KickRun& run, const base::CaptureReply& reply);
    void recordReason(const QString& reason);
    void addLocalBan(const QString& name);
    // Reads and shows the next slice of the local ban list, and leaves the rest to a later turn
    // of the loop; the rows are always the first names of the list, in its order.
    void showMoreBans();
    void send(const QString& command);

    AdminLink& m_link;
    BanList m_bans;
    BanRows m_banRows{m_bans};
    int m_playerInfoStep = 0;
    platform::Clock::TaskId m_banSlice = 0;
    base::Ticket m_playerInfo;
};

}  // namespace admin
