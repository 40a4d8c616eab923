/*
 * Turns the communication controls' clicks and Enter into server commands. Saying a line, sending
 * a private message and asking for player info each build a plan from the controls and hand it to
 * SendPlanned; a say line that went out is then also shown in the chat box and kept in the
 * history. The player list takes the other path: its reply comes back through a callback, is
 * judged, and only then fills the combo box from which the private message, player info and Add
 * handlers take their player. Sending can let events run, so code that touches the panel
 * afterwards checks first that it still exists.
 */
#include "communication_panel.h"

#include "admin/chat/chat_box.h"
#include "admin/enter_key.h"
#include "admin/model/communication_lines.h"
#include "admin/model/not_sent_box.h"
#include "admin/model/player_checks.h"
#include "admin/model/status_reply.h"
#include "admin/player_choice.h"
#include "admin/reply_capture.h"

#include "admin/model/admin_texts.h"
#include "base/helpers/history_file.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "catalogue/prefs.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace admin {

namespace {

const QString kSayHistory = QStringLiteral("Logs/Communication/Communication.log");

}  // namespace

// The controls struct is copied, but the widgets it points to stay the main window's. With this as
// the context of each connection, Qt drops the connections when the panel is destroyed.
CommunicationPanel::CommunicationPanel(const CommunicationControls& controls, AdminLink& link,
                                       platform::Services& services, QObject* owner)
    : QObject(owner), m_controls(controls), m_link(link), m_services(services) {
    const CommunicationControls& c = m_controls;
    connect(c.cmdCommunicationSend, &QPushButton::clicked, this, &CommunicationPanel::SendSayLine);
    connect(c.cmdCommunicationSendPM, &QPushButton::clicked, this,
            &CommunicationPanel::SendPrivateMessage);
    connect(c.cmdCommunicationLoad, &QPushButton::clicked, this,
            &CommunicationPanel::LoadPlayerList);
    connect(c.cmdCommunicationAdd, &QPushButton::clicked, this,
            &CommunicationPanel::cmdCommunicationAdd_Click);
    connect(c.cmdCommunicationPlayerInfo, &QPushButton::clicked, this,
            &CommunicationPanel::RequestPlayerInfo);
    // The Enter filter belongs to the combo box, not to the panel, so it can outlive the panel;
    // the guarded pointer turns a late Enter into nothing.
    const QPointer<CommunicationPanel> panel(this);
    OnEnter(c.cbCommunicationSay, [panel] {
        if (panel)
            panel->SendSayLine();
    });
}

void CommunicationPanel::LoadPlayerList() {
    if (m_loading)
        return;
    base::RconTransport& transport = m_link.transport();
    transport.console().clear();

    // Set before asking, so a second press is ignored from here on. Both callbacks handed to ask
    // clear it; a path that left it set would keep the load button dead.
    m_loading = true;
    // The list follows the reply, while the panel (and the main window with it) stands; it stays
    // as it is until the server has listed its players.
    m_chains.ask(transport,
                 {.command = QStringLiteral("status"),
                  .settleMs = base::Request::kReplyWaitMs,
                  .fromAsked = true,
                  .done =
                      [this](const base::CaptureReply& reply) {
                          // Cleared before the reply is judged, so a listing that was refused or
                          // not answered can be asked for again.
                          m_loading = false;
                          const QString command = QStringLiteral("status");
                          if (!m_link.transport()
                                   .judge(command, reply, ListingSaid(command, base::SaidIn::Box))
                                   .taken())
                              return;
                          ListPlayers(
                              m_controls.cbCommunicationPlayerList, ParseStatusReply(reply.text),
                              catalogue::GlobalOn(m_services.folder, catalogue::keys::ColorNames));
                      }},
                 [this] { m_loading = false; });
}

void CommunicationPanel::SendSayLine() {
    QComboBox* say = m_controls.cbCommunicationSay;
    const QString text = say->currentText();
    // Read once, so the line sent and the line shown in the chat box carry the same speaker.
    const Speaker speaker = SpeakerOf(m_link);
    const QPointer<CommunicationPanel> alive(this);
    // A line refused or taken back stays in the field, said nowhere.
    if (!SendPlanned(m_link.transport(), m_services, PlanSay(speaker, text), text))
        return;
    // The boxes let events run: the main window may be gone.
    if (!alive)
        return;
    AppendToChatBox(m_controls.txtIngameChat, ChatBoxLine(speaker, text));
    say->addItem(text);
    base::AppendHistoryLine(m_services.folder.path(kSayHistory), text);
    // No history entry stays chosen, so the arrow keys walk the history from its start.
    say->setCurrentIndex(-1);
    // Cleared after addItem, because a combo box that was empty selects its first item and puts
    // that text in the field.
    say->setEditText(QString());
    say->setFocus();
}

// Unlike a say line, the message stays in the field after sending and goes into neither the chat
// box nor the history.
void CommunicationPanel::SendPrivateMessage() {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(m_controls.cbCommunicationPlayerList);
    if (!player) {
        showSelectPlayer(false);
        return;
    }
    const QString text = m_controls.cbCommunicationSay->currentText();
    SendPlanned(m_link.transport(), m_services,
                PlanPrivateMessage(SpeakerOf(m_link), player->num,
                                   StoredPrivateMessageColor(m_services.folder), text),
                text);
}

void CommunicationPanel::RequestPlayerInfo() {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(m_controls.cbCommunicationPlayerList);
    if (!player) {
        showSelectPlayer(true);
        return;
    }
    const CommandPlan plan = PlanPlayerInfo(player->name, player->nameShared);
    // Compares the addresses of the texts, not their wording, so these two cases are told apart
    // whatever the language. Any other refusal is left to SendPlanned.
    if (plan.refusal == &texts::kPlayerInfoNameShared ||
        plan.refusal == &texts::kPlayerInfoNumberName) {
        // The server's answer could be another player's: what the list read of this one is
        // what is shown.
        const QString row =
            lang::Tr(m_services.folder, texts::kPlayerListRow).arg(player->num, player->address);
        base::ShowRefused(m_services, base::Refusal::NotSent, *plan.refusal, plan.refusedText, row);
        return;
    }
    SendPlanned(m_link.transport(), m_services, plan);
}

// QLineEdit::insert replaces the selection, so with no player chosen the empty string still
// removes selected text. A combo box that is not editable has no line edit, and nothing happens.
void CommunicationPanel::cmdCommunicationAdd_Click() {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(m_controls.cbCommunicationPlayerList);
    QLineEdit* edit = m_controls.cbCommunicationSay->lineEdit();
    if (!edit)
        return;
    // Only a name goes into the text: nothing of it may end the say line.
    edit->insert(player ? SayableText(player->shown) : QString());
}

void CommunicationPanel::showSelectPlayer(bool forInfo) {
    namespace frm = texts::frmMain;
    const lang::LangTexts language(m_services.folder);
    m_services.dialogs->messageBox(lang::Tr(language, forInfo ? frm::CommunicationGetInfoMessage
                                                              : frm::CommunicationSendPMMessage),
                                   lang::Tr(language, forInfo ? frm::CommunicationGetInfoMessage2
                                                              : frm::CommunicationSendPMMessage2),
                                   platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

}  // namespace admin
