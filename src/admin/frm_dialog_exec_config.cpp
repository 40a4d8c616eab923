#include "frm_dialog_exec_config.h"

#include "admin/model/admin_texts.h"
#include "admin/model/config_names.h"
#include "admin/reply_capture.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/reply_judge.h"
#include "base/transport/send_checks.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace admin {

namespace {

constexpr int kWidth = 4935;
constexpr int kHeight = 1080;

using K = ui::ControlKind;
using ui::BindTo;

// A wider window shows a long config name whole.
constexpr ui::ControlRow<frmDialogExecConfig> kControls[] = {
    {BindTo<&frmDialogExecConfig::cbConfigs>, "cbConfigs", K::Combo, nullptr, nullptr,
     ui::DesignPlace{120, 120, 4695, 315},
     ui::RowOptions{.accessibleName = "Configs", .follow = ui::GrowWidth}},
    {BindTo<&frmDialogExecConfig::cmdGetConfigs>, "cmdGetConfigs", K::Button, nullptr, "Retrieve",
     ui::DesignPlace{120, 555, 2280, 375}},
    {BindTo<&frmDialogExecConfig::cmdSetConfig>, "cmdSetConfig", K::Button, nullptr, "Execute",
     ui::DesignPlace{2535, 555, 2280, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    // The copy of the reply that is read, outside the window's visible area.
    {BindTo<&frmDialogExecConfig::txtConfigs>, "txtConfigs", K::TextBox, nullptr, nullptr,
     ui::DesignPlace{0, kHeight + 600, 4695, 1200},
     ui::RowOptions{.accessibleName = "Retrieved configs"}},
};

}  // namespace

frmDialogExecConfig::frmDialogExecConfig(platform::Services& services, ui::Forms& forms,
                                         AdminLink& link)
    : ToolWindow(kName, QStringLiteral("Set config"), kWidth, kHeight, CloseBox::Shown, services,
                 forms, ToolSize::Grows),
      tmrSet(*services.clock, kSetMs),
      tmrCheck(*services.clock, kCheckMs, true),
      m_link(link) {
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    ui::PlaceControls<frmDialogExecConfig>(made, kControls);
    cbConfigs->setEditable(false);
    txtConfigs->setReadOnly(true);
    txtConfigs->hide();

    connect(cmdGetConfigs, &QPushButton::clicked, this, &frmDialogExecConfig::cmdGetConfigs_Click);
    connect(cmdSetConfig, &QPushButton::clicked, this, &frmDialogExecConfig::cmdSetConfig_Click);
    tmrSet.setOnTick([this] { tmrSet_Timer(); });
    tmrCheck.setOnTick([this] { tmrCheck_Timer(); });
}

frmDialogExecConfig::~frmDialogExecConfig() = default;

void frmDialogExecConfig::Form_Load() {
    ui::ApplyLanguage(*this);
    resetList();
    tmrCheck_Timer();
}

void frmDialogExecConfig::resetList() {
    cbConfigs->clear();
    cbConfigs->addItem(QLatin1String(kPlaceholder));
    cbConfigs->setCurrentIndex(0);
}

void frmDialogExecConfig::cmdGetConfigs_Click() {
    base::RconTransport& transport = m_link.transport();
    const Loaded self = loadedGuard();
    m_listing = transport.SendCommand(
        {.command = QLatin1String(kListCommand), .settleMs = tmrSet.interval()});
    // A not-connected box lets the admin close the window meanwhile.
    if (!self)
        return;
    tmrSet.setEnabled(true);
}

void frmDialogExecConfig::tmrSet_Timer() {
    // The listing waited its turn on the wire: read at the first tick after its reply, though
    // it went a moment after its own tick.
    const base::CaptureReply* reply = m_listing.readAtTick();
    if (m_listing.active() && !reply)
        return;
    base::RconTransport& transport = m_link.transport();
    const base::CaptureReply listing = reply ? *reply : base::CaptureReply{};
    m_listing.release();
    tmrSet.setEnabled(false);
    // The list changes only to what the server listed: a refusal or no answer leaves it as it
    // was, and is said. One that never went said why when it was asked.
    const QString command = QLatin1String(kListCommand);
    if (!transport.judge(command, listing, ListingSaid(command, base::SaidIn::Box)).taken())
        return;
    txtConfigs->setPlainText(listing.text);
    resetList();
    for (const QString& name : ListedConfigNames(txtConfigs->toPlainText()))
        cbConfigs->addItem(name);
    tmrSet.setEnabled(false);
    // The console is left showing the server's status.
    transport.console().clear();
    transport.SendCommand(QStringLiteral("status"));
}

void frmDialogExecConfig::cmdSetConfig_Click() {
    if (cbConfigs->currentIndex() <= 0) {
        const lang::LangTexts shown(services().folder);
        services().dialogs->messageBox(
            lang::Tr(shown, texts::frmDialogExecConfig::kChooseConfig),
            lang::Tr(shown, texts::frmDialogExecConfig::kChooseConfigTitle),
            platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    const QString name = cbConfigs->currentText();
    const std::optional<QString> command = ExecConfigCommand(name);
    if (!command) {
        base::ShowRefused(services(), base::Refusal::NotSent, texts::kConfigNameBreaksCommand,
                          name);
        return;
    }
    const Loaded self = loadedGuard();
    base::RconTransport& transport = m_link.transport();
    if (!base::ConfirmCommandFits(transport, services(), *command) || !self)
        return;
    // Read as an answer: "executing" only once the server has not said otherwise. Not sent again
    // when the reply is late: a config run twice may do its work twice.
    chains().ask(transport,
                 {.command = *command,
                  .settleMs = base::Request::kReplyWaitMs,
                  .fromAsked = true,
                  .resends = 0,
                  .done = [this, name, command = *command](const base::CaptureReply& reply) {
                      showExecuted(name, command, reply);
                  }});
}

void frmDialogExecConfig::showExecuted(const QString& name, const QString& command,
                                       const base::CaptureReply& reply) {
    // The server's words say why (couldn't exec names the file it could not run).
    if (!m_link.transport()
             .judge(command, reply,
                    {.where = base::SaidIn::Box,
                     .names = name,
                     .refused = &texts::kConfigNotRun,
                     .unanswered = &texts::kConfigNotRun})
             .taken())
        return;
    const Loaded self = loadedGuard();
    const lang::LangTexts shown(services().folder);
    services().dialogs->messageBox(lang::Tr(shown, texts::frmDialogExecConfig::kExecuting),
                                   lang::Tr(shown, texts::frmDialogExecConfig::kExecutingTitle),
                                   platform::MsgIcon::Information, platform::MsgButtons::Ok);
    if (self)
        unloadWindow();
}

void frmDialogExecConfig::tmrCheck_Timer() {
    cmdSetConfig->setEnabled(cbConfigs->currentIndex() != 0);
}

void frmDialogExecConfig::unloadWindow() {
    // A listing whose second has not run out is dropped with the window.
    tmrSet.setEnabled(false);
    tmrCheck.setEnabled(false);
    forms().unload(formName());
}

}  // namespace admin
