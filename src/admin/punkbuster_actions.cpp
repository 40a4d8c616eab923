// What the PunkBuster window's buttons send, and the two lists read back from the console.
#include "frm_dialog_punkbuster.h"

#include "admin/model/admin_texts.h"
#include "admin/model/not_sent_box.h"
#include "admin/model/punkbuster_commands.h"
#include "admin/model/punkbuster_lists.h"
#include "admin/reply_capture.h"

#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "catalogue/prefs.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

namespace admin {

namespace {

namespace pb = punkbuster;

// The values serve as column indexes of lv1, so their order is the order of its columns: kSlot is
// 0 and kPlayerName 7. Moving one moves what lv1_Click copies and what the screenshot button
// sends.
enum PlayerColumn { kSlot, kGuid, kAddress, kStatus, kPower, kAuthRate, kRecentSS, kPlayerName };
enum BadNameColumn { kNumber, kSeconds, kBadName };

// The selected row's text in that column; empty without a selected row.
QString selectedText(const QTreeWidget* list, int column) {
    const QList<QTreeWidgetItem*> rows = list->selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->text(column);
}

}  // namespace

// For the commands whose whole text is a constant; those built from a box or a row go through the
// plan overload below.
void frmDialogPunkbuster::send(const QString& command) {
    m_link.transport().sendJudged(command);
}

void frmDialogPunkbuster::send(const CommandPlan& plan) {
    SendPlanned(m_link.transport(), services(), plan);
}

// Shared by both lists: sends the listing and leaves its ticket in the caller's member, where the
// timer's tick finds it. The reply is not read here.
void frmDialogPunkbuster::capture(const char* command, platform::Timer& timer,
                                  base::Ticket& capture) {
    m_link.transport().console().clear();
    // The list stays as it is until the server has listed what it holds.
    const Loaded alive = loadedGuard();
    // The settle time is one interval of the same timer that later picks up the reply, so changing
    // that interval changes both.
    capture = m_link.transport().SendCommand(
        {.command = QLatin1String(command), .settleMs = timer.interval()});
    // The not-connected box lets events run; the tick still comes, and reads nothing. Counted
    // afresh from this request, so its first tick reads its reply.
    if (!alive)
        return;
    // The timer belongs to the window, so it is touched only after the guard has shown that the
    // window outlived the send. Switching it off first restarts the interval when an earlier press
    // left it running.
    timer.setEnabled(false);
    timer.setEnabled(true);
}

// False means there is no list to show. Both ticks call this before they clear anything, so a
// refused or missing reply leaves the old rows in place.
bool frmDialogPunkbuster::listed(const char* command, const base::CaptureReply& reply) {
    const QString shown = QLatin1String(command);
    return m_link.transport().judge(shown, reply, ListingSaid(shown, base::SaidIn::Box)).taken();
}

void frmDialogPunkbuster::cmdGetPBList_Click() {
    capture(pb::kPlayerList, tmrGetPlayerlist, m_playerlist);
}

void frmDialogPunkbuster::tmrGetPlayerlist_Timer() {
    // On the first counted tick CaptureTick takes m_playerlistStep from 0 to 1, stops the timer,
    // sets the step back to 0 and only then runs this lambda, and only for a query that was sent.
    CaptureTick(m_playerlistStep, pbGetPlayerlist, tmrGetPlayerlist, m_playerlist,
                [this](const base::CaptureReply& reply) {
                    if (!listed(pb::kPlayerList, reply))
                        return;
                    lv1->clear();
                    ParsePBPlayerList(reply.text);
                });
}

void frmDialogPunkbuster::ParsePBPlayerList(const QString& reply) {
    // Replaces the whole list, and the rows below are added in its order to a view the tick has
    // just cleared. Row 3 therefore shows m_listed[3], which lv1_Click relies on. m_picked is not
    // reset here, so it still holds the player clicked in an earlier listing.
    m_listed = ParsePunkBusterPlayers(reply);
    // The reply keeps the names' colour codes; the list hides them when the admin asks to. The
    // buttons go by slot, so what is shown is never what is sent.
    const bool hideColours = catalogue::GlobalOn(services().folder, catalogue::keys::ColorNames);
    for (const PunkBusterPlayer& player : m_listed) {
        // The view owns a row made with it as parent; the next clear() deletes it.
        auto* row = new QTreeWidgetItem(lv1);
        row->setText(kSlot, player.slot);
        row->setText(kGuid, player.guid);
        row->setText(kAddress, player.address);
        row->setText(kStatus, player.status);
        row->setText(kPower, player.power);
        row->setText(kAuthRate, player.authRate);
        row->setText(kRecentSS, player.recentSS);
        row->setText(kPlayerName, hideColours ? base::StripColorCodes(player.name) : player.name);
    }
}

void frmDialogPunkbuster::lv1_Click(QTreeWidgetItem* row) {
    // A click can also leave its row unselected; the boxes then keep what they hold.
    if (!row || !row->isSelected())
        return;
    const int index = lv1->indexOfTopLevelItem(row);
    // Keeps the full record, since the boxes get only the row's text. With colours hidden, a
    // player "^1Ace" puts "Ace" in the boxes while m_picked.name is still "^1Ace". The index is
    // checked because indexOfTopLevelItem gives -1 for an item it does not find.
    if (index >= 0 && index < m_listed.size())
        m_picked = m_listed[index];
    const QString name = row->text(kPlayerName);
    const struct {
        QLineEdit* box;
        QString text;
    } copies[] = {{txtKickName, name},
                  {txtBanName, name},
                  {txtGuidBanName, name},
                  {txtGuidBanGuid, row->text(kGuid)},
                  {txtGuidBanIP, row->text(kAddress)}};
    for (const auto& copy : copies) {
        copy.box->setText(copy.text);
        // A GUID is longer than its box: the box shows its start.
        copy.box->setCursorPosition(0);
    }
}

void frmDialogPunkbuster::cmdTakeScreenshot_Click() {
    // Taken from the row selected now, not from m_picked, which outlasts the selection.
    const QString slot = selectedText(lv1, kSlot);
    if (slot.isEmpty()) {
        // Under the program's title.
        services().dialogs->messageBox(
            lang::Tr(services().folder, texts::frmDialogPunkBuster::kSelectPlayerFirst),
            QStringLiteral("ReZ Uvelvane"), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    const CommandPlan plan = pb::PlanScreenshot(slot);
    const Loaded alive = loadedGuard();
    send(plan);
    // Sending can let events run that close the window, so m_link is reached only if the window is
    // still there. The buffer is left alone when the plan had nothing to send.
    if (alive && plan.sends())
        m_link.transport().replyBuffer().clear();
}

void frmDialogPunkbuster::cmdKick_Click() {
    send(pb::PlanKick(pb::TargetOfBox(txtKickName->text(), m_picked, m_listed), txtKickTime->text(),
                      txtKickReason->text(), txtKickPrivateReason->text()));
}

void frmDialogPunkbuster::cmdBan_Click() {
    // The name box can be edited after a click has filled it, so its text at the moment of the
    // press is looked at together with the last clicked player and the last listing.
    send(pb::PlanBan(pb::TargetOfBox(txtBanName->text(), m_picked, m_listed), txtBanReason->text(),
                     txtBanPrivateReason->text()));
}

void frmDialogPunkbuster::cmdBanGuid_Click() {
    send(pb::PlanGuidBan(txtGuidBanGuid->text(),
                         pb::TargetOfBox(txtGuidBanName->text(), m_picked, m_listed),
                         txtGuidBanIP->text(), txtGuidBanReason->text()));
}

void frmDialogPunkbuster::cmdUnbanGuid_Click() {
    send(pb::PlanGuidUnban(txtUnbanGuid->text()));
}

void frmDialogPunkbuster::cmdUnbanSlotNumber_Click() {
    send(pb::PlanUnban(txtUnbanSlotNumber->text()));
}

void frmDialogPunkbuster::cmdUpdateBanFile_Click() {
    send(QLatin1String(pb::kUpdateBanFile));
}

void frmDialogPunkbuster::cmdBadNamesMinimumCharacters_Click() {
    // The box's text goes on as typed; checking it is left to the plan, here and in the other
    // handlers that pass a box straight on.
    send(pb::PlanMinimumName(txtBadNamesMinimumCharacters->text()));
}

void frmDialogPunkbuster::cmdBadNameAdd_Click() {
    send(pb::PlanBadNameAdd(txtBadNameAddTime->text(), txtBadNameAddName->text()));
}

void frmDialogPunkbuster::cmdBadNamesRemove_Click() {
    const QString number = selectedText(lv2, kNumber);
    const Loaded alive = loadedGuard();
    // Without a selected row nothing is removed, yet the wait and the fresh listing still follow.
    if (!number.isEmpty())
        send(pb::PlanBadNameDelete(number));
    if (!alive)
        return;
    // Gives the server time to carry out the removal before it is asked for the list. The window
    // may be closed during the wait, hence the second look at the guard.
    services().clock->waitSeconds(kRemoveWait);
    if (alive)
        cmdBadNamesList_Click();
}

void frmDialogPunkbuster::cmdBadNamesList_Click() {
    capture(pb::kBadNameList, tmrBadNamesList, m_badNames);
}

void frmDialogPunkbuster::tmrBadNamesList_Timer() {
    // Step, bar, timer and ticket are this list's own, so a tick for the players is never counted
    // here.
    CaptureTick(m_badNamesStep, pbBadNamesList, tmrBadNamesList, m_badNames,
                [this](const base::CaptureReply& reply) {
                    if (!listed(pb::kBadNameList, reply))
                        return;
                    lv2->clear();
                    ParsePBBadNameList(reply.text);
                });
}

void frmDialogPunkbuster::ParsePBBadNameList(const QString& reply) {
    // No copy of the entries is kept, unlike the players: the remove button reads the number back
    // from the selected row.
    for (const PunkBusterBadName& entry : ParsePunkBusterBadNames(reply)) {
        auto* row = new QTreeWidgetItem(lv2);
        row->setText(kNumber, entry.number);
        row->setText(kSeconds, entry.seconds);
        row->setText(kBadName, entry.name);
    }
}

void frmDialogPunkbuster::cmdGuidRelax_Click() {
    send(QLatin1String(pb::kGuidRelax));
}

void frmDialogPunkbuster::cmdAutoPBSSEnable_Click() {
    send(QLatin1String(pb::kAutoScreenshotsOn));
}

void frmDialogPunkbuster::cmdAutoPBSSDisable_Click() {
    send(QLatin1String(pb::kAutoScreenshotsOff));
}

void frmDialogPunkbuster::cmdPBAutoSSMin_Click() {
    send(pb::PlanAutoScreenshotsFrom(txtPBAutoSSMin->text()));
}

void frmDialogPunkbuster::cmdPBAutoSSMax_Click() {
    send(pb::PlanAutoScreenshotsTo(txtPBAutoSSMax->text()));
}

}  // namespace admin
