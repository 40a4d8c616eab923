// What Kick Center's buttons send: the listing, the seven announced actions, Kick All, the ban
// time and the unbans.
#include "frm_dialog_kick_center.h"

#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"
#include "admin/model/status_reply.h"
#include "admin/reply_capture.h"

#include "base/helpers/history_file.h"
#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "base/transport/typed_value.h"
#include "lang/texts.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/long_list_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

namespace admin {

namespace {

// The columns of lv1 a row's sub-items hold, after the client number.
enum Column { kNum, kScore, kPing, kGuid, kPlayer, kLastMessage, kAddress, kQport, kRate };

// Kick All waits as long as a kick by client number between its say line and the listing.
constexpr std::int64_t kKickAllWaitMs = 1000;

std::int64_t milliseconds(double seconds) {
    return static_cast<std::int64_t>(seconds * 1000.0 + 0.5);
}

}  // namespace

void frmDialogKickCenter::send(const QString& command) {
    m_link.transport().sendJudged(command);
}

void frmDialogKickCenter::showRefusal(const lang::Text& text, const QString& detail) {
    if (&text != &texts::kSelectPlayer) {
        base::ShowRefused(services(), base::Refusal::NotSent, text, detail);
        return;
    }
    const lang::LangTexts language(services().folder);
    services().dialogs->messageBox(lang::Tr(language, text),
                                   lang::Tr(language, texts::kSelectPlayerTitle),
                                   platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void frmDialogKickCenter::showUnbanError() {
    services().dialogs->messageBox(
        lang::Tr(services().folder, texts::frmDialogKickCenter::UnbanError),
        lang::Tr(services().folder, texts::kUnbanTitle), platform::MsgIcon::Critical,
        platform::MsgButtons::Ok);
}

std::optional<KickedPlayer> frmDialogKickCenter::selectedPlayer() const {
    const QList<QTreeWidgetItem*> rows = lv1->selectedItems();
    if (rows.isEmpty())
        return std::nullopt;
    const QTreeWidgetItem* row = rows.first();
    KickedPlayer player{row->text(kNum), row->text(kPlayer), row->text(kAddress),
                        row->data(kPlayer, Qt::UserRole).toString()};
    QStringList names;
    for (int i = 0; i < lv1->topLevelItemCount(); ++i)
        names.append(lv1->topLevelItem(i)->text(kPlayer));
    player.nameShared = NameSharedAt(names, lv1->indexOfTopLevelItem(rows.first()));
    return player;
}

std::optional<QString> frmDialogKickCenter::sayReason() const {
    if (ckNoReason->isChecked())
        return std::nullopt;
    return cbReason->currentText();
}

bool frmDialogKickCenter::refuseReason(const std::optional<QString>& reason) {
    if (!reason || base::CheckTypedValue(*reason, false) != base::TypedValueProblem::BreaksCommand)
        return false;
    showRefusal(texts::kReasonBreaksCommand);
    return true;
}

void frmDialogKickCenter::recordReason(const QString& reason) {
    cbReason->addItem(reason);
    base::AppendHistoryLine(services().folder.path(QStringLiteral("Logs/KickCenter/Reason.log")),
                            reason);
}

void frmDialogKickCenter::addLocalBan(const QString& name) {
    if (!m_banRows.add(name)) {
        base::ShowRefused(services(), base::Refusal::NotKept, texts::kNotKeptInLocalBans, name);
        return;
    }
    showMoreBans();
}

void frmDialogKickCenter::cmdGetPlayerInfo_Click() {
    m_link.transport().console().clear();
    // The list stays as it is until the server has listed its players: a refusal or no answer is
    // no empty server.
    const Loaded alive = loadedGuard();
    m_playerInfo = m_link.transport().SendCommand(
        {.command = QStringLiteral("status"), .settleMs = tmrGetPlayerInfo.interval()});
    // Counted afresh from this request, so its first tick reads its reply.
    if (alive) {
        tmrGetPlayerInfo.setEnabled(false);
        tmrGetPlayerInfo.setEnabled(true);
    }
}

void frmDialogKickCenter::tmrGetPlayerInfo_Timer() {
    CaptureTick(m_playerInfoStep, pbGetPlayerInfo, tmrGetPlayerInfo, m_playerInfo,
                [this](const base::CaptureReply& reply) {
                    const QString command = QStringLiteral("status");
                    if (!m_link.transport()
                             .judge(command, reply, ListingSaid(command, base::SaidIn::Box))
                             .taken())
                        return;
                    lv1->clear();
                    ParseKickCenterStatus(reply.text);
                });
}

void frmDialogKickCenter::ParseKickCenterStatus(const QString& reply) {
    for (const StatusPlayer& player : ParseStatusReply(reply)) {
        auto* row = new QTreeWidgetItem(lv1);
        row->setText(kNum, player.num);
        row->setText(kScore, player.score);
        row->setText(kPing, player.ping);
        row->setText(kGuid, player.guid);
        row->setText(kPlayer, base::StripColorCodes(player.name));
        row->setData(kPlayer, Qt::UserRole, ListedName(player.name));
        row->setText(kLastMessage, player.lastMsg);
        row->setText(kAddress, player.address);
        row->setText(kQport, player.qport);
        row->setText(kRate, player.rate);
    }
}

void frmDialogKickCenter::RunKickAction(const KickAction& action) {
    // Everything the action sends is read now and kept across its wait, whatever the list, the
    // selection or the reason box show by then.
    const std::optional<KickedPlayer> player = selectedPlayer();
    if (!player) {
        showRefusal(texts::kSelectPlayer);
        return;
    }
    const KickPlan plan = PlanKick(action, *player);
    if (plan.refusal) {
        showRefusal(*plan.refusal, plan.refusedText);
        return;
    }
    const std::optional<QString> reason = sayReason();
    if (refuseReason(reason))
        return;
    const QString reasonText = cbReason->currentText();
    base::RconTransport& transport = m_link.transport();
    const std::optional<QString> admin = base::SayableAdminName(transport, services());
    if (!admin)
        return;

    KickRun run{action, *player, plan.command, reason, reasonText, *admin};
    if (action.target != KickTarget::Address) {
        sendKickUnit(std::move(run));
        return;
    }
    // The IP ban adds to the server's list: its old entries are read first and kept.
    chains().ask(transport, {.command = QStringLiteral("g_banIPs"),
                             .settleMs = base::Request::kReplyWaitMs,
                             .fromAsked = true,
                             .done = [this, run](const base::CaptureReply& reply) mutable {
                                 const QString query = QStringLiteral("g_banIPs");
                                 const base::CvarReading read = m_link.transport().readCvar(
                                     query, reply,
                                     {.where = base::SaidIn::Box,
                                      .names = run.player.address,
                                      .refused = &texts::kIpBansNotRead,
                                      .unanswered = &texts::kIpBansNotRead});
                                 if (!read.judged.taken())
                                     return;
                                 const std::optional<QString>& old = read.value;
                                 if (!old) {
                                     showRefusal(texts::kIpBansNotRead, run.player.address);
                                     return;
                                 }
                                 const std::optional<QString> list =
                                     IpBanList(*old, run.player.address);
                                 if (!list) {
                                     showRefusal(texts::kIpBansFull, run.player.address);
                                     return;
                                 }
                                 run.command = IpBanCommand(*list);
                                 sendKickUnit(std::move(run));
                             }});
}

void frmDialogKickCenter::sendKickUnit(KickRun run) {
    const QString say =
        KickAnnouncement(SayableText(run.player.name), run.action.verb, run.admin, run.reason);
    const std::int64_t waitMs = milliseconds(run.action.waitSeconds);
    // Read as an answer: a player who left since the list was read is a refusal, and the local
    // ban list keeps only what the server took. A command that acts is never sent twice.
    chains().ask(m_link.transport(),
                 {.command = run.command,
                  .sayLine = say,
                  .holdMs = waitMs,
                  .settleMs = base::Request::kReplyWaitMs,
                  .resends = 0,
                  .done = [this, run](const base::CaptureReply& reply) { recordKick(run, reply); }},
                 // Not sent (the transport said why): the reason is kept all the same.
                 [this, reason = run.reasonText] { recordReason(reason); });
}

void frmDialogKickCenter::recordKick(const KickRun& run, const base::CaptureReply& reply) {
    recordReason(run.reasonText);
    // A ban that was not taken says so in the words of the local ban list it is kept from.
    const base::Said said = run.action.addsToLocalBans
                                ? base::Said{.where = base::SaidIn::Box,
                                             .names = run.player.name,
                                             .refused = &texts::kBanNotAdded,
                                             .unanswered = &texts::kBanNotAdded}
                                : base::Said{.where = base::SaidIn::Box};
    if (m_link.transport().judge(run.command, reply, said).taken() && run.action.addsToLocalBans)
        addLocalBan(run.player.listedName);
}

void frmDialogKickCenter::cmdKickAll_Click() {
    const std::optional<QString> reason = sayReason();
    if (refuseReason(reason))
        return;
    const platform::MsgAnswer answer = services().dialogs->messageBox(
        lang::Tr(services().folder, texts::frmDialogKickCenter::SureToKickAll),
        lang::Tr(services().folder, texts::kKickAllTitle), platform::MsgIcon::Question,
        platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;

    base::RconTransport& transport = m_link.transport();
    const std::optional<QString> admin = base::SayableAdminName(transport, services());
    if (!admin)
        return;
    // The say line, a second, then everybody on the server now, not the list as it was last
    // listed.
    transport.console().clear();
    // The listing is asked again when no datagram came: a second one leaves the server as one.
    chains().ask(transport, {.command = QStringLiteral("status"),
                             .sayLine = KickAllAnnouncement(*admin, reason),
                             .holdMs = kKickAllWaitMs,
                             .settleMs = base::Request::kReplyWaitMs,
                             .done = [this](const base::CaptureReply& reply) {
                                 // A refused listing is no empty server: nobody is kicked, and
                                 // the admin is told so.
                                 if (!m_link.transport()
                                          .judge(QStringLiteral("status"), reply,
                                                 {.where = base::SaidIn::Box,
                                                  .refused = &texts::kKickAllNoPlayerList,
                                                  .unanswered = &texts::kKickAllNoPlayerList})
                                          .taken())
                                     return;
                                 for (const StatusPlayer& player : ParseStatusReply(reply.text))
                                     send(QuotedCommand("clientkick ", player.num));
                             }});
}

void frmDialogKickCenter::cmdKickBanTime_Click() {
    const QString typed = txtKickBanTime->text();
    if (base::CheckTypedValue(typed, false) == base::TypedValueProblem::BreaksCommand) {
        showRefusal(texts::kBanTimeBreaksCommand);
        return;
    }
    send(QLatin1String("sv_kickBanTime ") + typed);
}

void frmDialogKickCenter::unban(const QString& name, std::function<void()> lifted) {
    if (name.isEmpty()) {
        showUnbanError();
        return;
    }
    const CommandPlan plan = PlanUnban(name);
    if (!plan.sends()) {
        showRefusal(*plan.refusal, plan.refusedText);
        return;
    }
    chains().ask(m_link.transport(),
                 {.command = plan.command,
                  .settleMs = base::Request::kReplyWaitMs,
                  .fromAsked = true,
                  .resends = 0,
                  .done = [this, name, command = plan.command,
                           lifted = std::move(lifted)](const base::CaptureReply& reply) {
                      const bool taken = m_link.transport()
                                             .judge(command, reply,
                                                    {.where = base::SaidIn::Box,
                                                     .names = name,
                                                     .refused = &texts::kUnbanNotLifted,
                                                     .unanswered = &texts::kUnbanNotLifted})
                                             .taken();
                      if (taken && lifted)
                          lifted();
                  }});
}

void frmDialogKickCenter::cmdLocalUnban_Click() {
    const QModelIndex selected = lstLocalBans->currentIndex();
    const int row = selected.isValid() && lstLocalBans->selectionModel()->isSelected(selected)
                        ? selected.row()
                        : -1;
    const QString entry = row >= 0 && row < m_bans.names().size() ? m_bans.names()[row] : QString();
    if (!entry.isEmpty() && !BanList::Keeps(entry)) {
        // Kept by an older copy of the program: no unban can lift the ban by this name, so the
        // entry only stands in the way.
        m_banRows.removeAt(row);
        base::ShowRefused(services(), base::Refusal::NotSent, texts::kDroppedFromLocalBans, entry);
        return;
    }
    // The entry, not its row: the list may have changed by the time the server has answered.
    unban(entry, [this, entry] {
        const int at = m_bans.names().indexOf(entry);
        if (at < 0)
            return;
        m_banRows.removeAt(at);
    });
}

void frmDialogKickCenter::cmdUnbanName_Click() {
    // The local ban list stays as it is: the typed name need not be on it.
    unban(txtUnbanName->text(), {});
}

}  // namespace admin
